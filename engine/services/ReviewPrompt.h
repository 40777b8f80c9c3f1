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

// Answers at the next main-thread drain; an error text set here makes that step fail.
class FakeReviewPrompt : public ReviewPrompt {
public:
    explicit FakeReviewPrompt(MainThreadQueue& queue = mainThread()) : queue_(queue) {}

    std::string requestError;
    std::string launchError;
    int requests = 0;
    std::vector<std::string> launchedFlows;

    AsyncPtr<ReviewRequestResult> requestReviewFlow() override;
    AsyncPtr<ReviewLaunchResult> launchReviewFlow(const ReviewInfo& info) override;

private:
    MainThreadQueue& queue_;
};

} // namespace engine
