/*
 * Answers review requests and launches from scripted error texts, where an empty text means
 * success. Each answer is settled at the call and completed through the queue, so later changes to
 * the script do not reach it.
 */
#include "engine/services/ReviewPrompt.h"

namespace engine {

AsyncPtr<ReviewRequestResult> FakeReviewPrompt::requestReviewFlow() {
    ++requests;
    ReviewRequestResult result;
    if (!requestError.empty()) result = {true, requestError, {}};
    else result.info.flowId = "review-flow-" + std::to_string(requests);
    auto async = makeAsync<ReviewRequestResult>();
    queue_.post([async, result] { async->complete(result); });
    return async;
}

AsyncPtr<ReviewLaunchResult> FakeReviewPrompt::launchReviewFlow(const ReviewInfo& info) {
    launchedFlows.push_back(info.flowId);
    const ReviewLaunchResult result{!launchError.empty(), launchError};
    auto async = makeAsync<ReviewLaunchResult>();
    queue_.post([async, result] { async->complete(result); });
    return async;
}

} // namespace engine
