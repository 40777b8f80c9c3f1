#include "engine/testing/Fakes.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/services/Deliver.h"

namespace engine {

std::string FakeDevice::timeZone() const {
    if (timeZoneId.empty()) throw TimeZoneError("the fake device has no time zone");
    return timeZoneId;
}

bool FakeDevice::openUrl(std::string_view url) {
    // A refused link is not recorded, so openedUrls holds only those that passed the check.
    if (!isOpenableLink(url)) return false;
    openedUrls.emplace_back(url);
    return true;
}

void FakeAdverts::initialise(std::function<void()> done) {
    // True from the call on, before done has run.
    initialised = true;
    if (done) queue_.post(std::move(done));
}

void FakeAdverts::loadInterstitial(std::string_view unitId, LoadDone done) {
    loadedUnits.emplace_back(unitId);
    Outcome outcome;
    if (!outcomes.empty()) {
        // Each load uses up one outcome. With none left, the default one has no error and no
        // delay, which means success.
        outcome = outcomes.front();
        outcomes.pop_front();
    }
    AdvertLoadResult result;
    if (outcome.error.empty()) {
        auto advert = std::make_shared<FakeAdvert>();
        // The test and the caller share the same advert, so the test can see whether it was shown
        // or destroyed.
        adverts.push_back(advert);
        result.advert = advert;
    } else {
        result.error = outcome.error;
    }
    deliverAfterFrames(queue_, outcome.delayFrames,
                       [done = std::move(done), result = std::move(result)] { done(result); });
}

void FakeAnalytics::sendEvent(std::string_view name) {
    // The lock lets events be sent from other threads while a test reads; events() hands out a
    // copy for the same reason.
    std::lock_guard lock(mutex_);
    events_.emplace_back(name);
}

void FakeAnalytics::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

std::vector<std::string> FakeAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool FakeAnalytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void FakeDependencyCheck::checkAsync(Done done) {
    ++checks;
    // Runs done before returning, so the caller must be ready for its answer inside the call.
    if (status) done(*status);
    else waiting_.push_back(std::move(done));
}

void FakeDependencyCheck::complete(const std::string& result) {
    // Taken out before the calls: a done that asks again joins the fresh list instead of growing
    // the one being walked. Since status is not set here, such a caller waits for the next
    // complete().
    auto callers = std::move(waiting_);
    waiting_.clear();
    for (auto& done : callers) done(result);
}

bool FakePushMessages::deliverToken(std::string_view sender, std::string_view token) const {
    if (!tokenHandler) return false;
    tokenHandler(sender, token);
    return true;
}

bool FakePushMessages::deliverMessage(std::string_view sender, const PushMessage& message) const {
    if (!messageHandler) return false;
    messageHandler(sender, message);
    return true;
}

AsyncPtr<FetchStatus> FakeRemoteConfig::fetch(std::chrono::seconds cacheExpiration) {
    fetchRequests.push_back(cacheExpiration);
    FetchStatus outcome = FetchStatus::Success;
    if (!fetchOutcomes.empty()) {
        outcome = fetchOutcomes.front();
        fetchOutcomes.pop_front();
    }
    *status_ = FetchStatus::Pending;
    auto result = makeAsync<FetchStatus>();
    // The status is written before the result completes, so whoever reacts to the result already
    // reads the new outcome from lastFetchStatus.
    queue_.post([status = status_, result, outcome] {
        *status = outcome;
        result->complete(outcome);
    });
    return result;
}

AsyncPtr<bool> FakeRemoteConfig::activate() {
    ++activations;
    auto result = makeAsync<bool>();
    // Only the scripted outcome is reported; values are readable with or without activation.
    queue_.post([result, outcome = activateOutcome] { result->complete(outcome); });
    return result;
}

std::string FakeRemoteConfig::stringValue(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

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
    // Recorded even when the launch is scripted to fail.
    launchedFlows.push_back(info.flowId);
    const ReviewLaunchResult result{!launchError.empty(), launchError};
    auto async = makeAsync<ReviewLaunchResult>();
    queue_.post([async, result] { async->complete(result); });
    return async;
}

} // namespace engine
