#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReports.h"
#include "engine/services/DependencyCheck.h"
#include "engine/services/PushMessages.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ReviewPrompt.h"

// Stand-ins for the device and the outside services, for tests only: each answers what a
// test scripts and records what the code under test asked of it.
namespace engine {

// Answers exactly what a test sets. An empty timeZoneId makes timeZone() throw, like a
// system that cannot tell. Opened links are recorded instead of opened.
class FakeDevice : public Device {
public:
    std::string id = "test-device";
    std::string os = "Test OS 1.0";
    std::string version = "0.0.0";
    std::string language = "English";
    float dpi = 96;
    bool reachable = true;
    std::string timeZoneId = "Europe/London";
    std::vector<std::string> openedUrls;

    std::string deviceId() const override { return id; }
    std::string osDescription() const override { return os; }
    std::string appVersion() const override { return version; }
    std::string preferredLanguage() const override { return language; }
    float displayDpi() const override { return dpi; }
    bool networkReachable() const override { return reachable; }
    std::string timeZone() const override;
    bool openUrl(std::string_view url) override;
};

class FakeAdvert : public AdvertHandle {
public:
    int shows = 0;
    bool destroyed = false;
    bool canShow() const override { return !destroyed && shows == 0; }
    void show() override { ++shows; }
    void destroy() override { destroyed = true; }
};

// Answers each load with the next scripted outcome after its number of frames (main-thread
// drains), through the main-thread queue; without a script, loads succeed at the next frame.
class FakeAdverts : public Adverts {
public:
    struct Outcome {
        std::string error; // empty: the load succeeds
        int delayFrames = 0;
    };

    explicit FakeAdverts(MainThreadQueue& queue = mainThread()) : queue_(queue) {}

    std::deque<Outcome> outcomes;
    bool initialised = false;
    std::vector<std::string> loadedUnits;               // unit ids in the order asked
    std::vector<std::shared_ptr<FakeAdvert>> adverts;   // every advert handed out

    void initialise(std::function<void()> done) override;
    void loadInterstitial(std::string_view unitId, LoadDone done) override;

private:
    MainThreadQueue& queue_;
};

// Records every event sent, whatever the collection switch says, for tests to read.
class FakeAnalytics : public Analytics {
public:
    void sendEvent(std::string_view name) override;
    void setCollectionEnabled(bool enabled) override;
    std::vector<std::string> events() const;
    bool collectionEnabled() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    bool enabled_ = true;
};

class FakeCrashReports : public CrashReports {
public:
    bool exceptionsFatal = false;
    void setReportUncaughtExceptionsAsFatal(bool enabled) override { exceptionsFatal = enabled; }
    bool reportsUncaughtExceptionsAsFatal() const override { return exceptionsFatal; }
};

// With a status set, answers at once on the caller's thread; without, keeps the callers
// waiting until complete() is called.
class FakeDependencyCheck : public DependencyCheck {
public:
    std::optional<std::string> status = std::string(available);
    int checks = 0;

    void checkAsync(Done done) override;
    void complete(const std::string& result);

private:
    std::vector<Done> waiting_;
};

// Records registrations; a test delivers tokens and messages to the registered handlers.
class FakePushMessages : public PushMessages {
public:
    TokenHandler tokenHandler;
    MessageHandler messageHandler;
    bool tokenRegistrationOnInit = false;
    std::vector<std::string> topics;

    void setTokenHandler(TokenHandler handler) override { tokenHandler = std::move(handler); }
    void setMessageHandler(MessageHandler handler) override { messageHandler = std::move(handler); }
    void setTokenRegistrationOnInit(bool enabled) override { tokenRegistrationOnInit = enabled; }
    void subscribe(std::string_view topic) override { topics.emplace_back(topic); }

    // False when no handler is registered.
    bool deliverToken(std::string_view sender, std::string_view token) const;
    bool deliverMessage(std::string_view sender, const PushMessage& message) const;
};

// Answers with scripted outcomes at the next main-thread drain and records what was asked.
class FakeRemoteConfig : public RemoteConfig {
public:
    explicit FakeRemoteConfig(MainThreadQueue& queue = mainThread()) : queue_(queue) {}

    std::map<std::string, std::string, std::less<>> values; // read by stringValue at any time
    std::deque<FetchStatus> fetchOutcomes;                   // one per fetch; Success when empty
    bool activateOutcome = true;
    std::vector<std::chrono::seconds> fetchRequests;
    int activations = 0;

    AsyncPtr<FetchStatus> fetch(std::chrono::seconds cacheExpiration) override;
    AsyncPtr<bool> activate() override;
    FetchStatus lastFetchStatus() const override { return *status_; }
    std::string stringValue(std::string_view key) const override;

private:
    MainThreadQueue& queue_;
    // Shared with answers still queued, so a fake destroyed first is never written to.
    std::shared_ptr<FetchStatus> status_ = std::make_shared<FetchStatus>(FetchStatus::Pending);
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
