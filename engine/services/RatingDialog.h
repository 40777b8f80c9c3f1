#pragma once
#include <functional>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/services/ReviewPrompt.h"

namespace engine {
class Node;

struct RatingDialogLook {
    std::string fontPath;
    std::string question = "Do you like it here?";
    std::string notNow = "Not now";
    int sortOrder = 1000;
};

// The desktop review prompt: an in-game dialog over the whole scene with five stars
// ("Star1" to "Star5") and a "Not now" button ("NotNow"). The launch completes when the
// player chooses a star or not now; the choice stays on this side (lastRating).
class RatingDialog : public ReviewPrompt {
public:
    explicit RatingDialog(RatingDialogLook look = {}, MainThreadQueue& queue = mainThread());
    // The look asked for each time the dialog opens: the player's language, and with it the
    // texts and their font, may have changed since it was made.
    explicit RatingDialog(std::function<RatingDialogLook()> lookWhenOpened, MainThreadQueue& queue = mainThread());

    AsyncPtr<ReviewRequestResult> requestReviewFlow() override;
    AsyncPtr<ReviewLaunchResult> launchReviewFlow(const ReviewInfo& info) override;

    // Stars of the last answer, 0 for "Not now" or none yet.
    int lastRating() const { return lastRating_; }
    bool showing() const { return static_cast<bool>(dialog_); }

private:
    void build(const AsyncPtr<ReviewLaunchResult>& launch);
    void close(int stars, const AsyncPtr<ReviewLaunchResult>& launch);
    void light(int stars);

    std::function<RatingDialogLook()> lookWhenOpened_;
    RatingDialogLook look_;  // of the dialog showing, or the last shown
    MainThreadQueue& queue_;
    int requests_ = 0;
    int lastRating_ = 0;
    Ref<Node> dialog_;
};

} // namespace engine
