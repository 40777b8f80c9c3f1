#pragma once
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

// What a review request hands on to the launch.
struct ReviewInfo {
    std::string flowId;
};

struct ReviewRequestResult {
    bool isError = false;
    std::string error;
    ReviewInfo info;
};

struct ReviewLaunchResult {
    bool isError = false;
    std::string error;
};

// The in-app review prompt: request a review flow, then launch it. Nothing of the player's
// answer comes back. Results complete on the main thread.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual AsyncPtr<ReviewRequestResult> requestReviewFlow() = 0;
    virtual AsyncPtr<ReviewLaunchResult> launchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace engine
