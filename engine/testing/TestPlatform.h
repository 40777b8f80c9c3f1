#pragma once
#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "engine/testing/Fakes.h"
#include "engine/testing/ScratchFolder.h"

namespace engine {

// A platform of fakes for tests, installed for the scope of one object: the real settings
// store on a file in a fresh scratch folder (removed afterwards), the real resources on
// the packaged root, the real HTTP client, and a fake for every other service, reachable
// here by its own type to script it and to read what the code under test did. Pictures
// and fonts are drawn from its resources while it is installed.
class ScopedTestPlatform {
public:
    explicit ScopedTestPlatform(BuildConfig buildConfig = {},
                                std::filesystem::path resourcesRoot = TALUNE_DEFAULT_RESOURCES);
    ~ScopedTestPlatform();
    ScopedTestPlatform(const ScopedTestPlatform&) = delete;
    ScopedTestPlatform& operator=(const ScopedTestPlatform&) = delete;

    const std::filesystem::path& dataDir() const { return dataDir_.path(); }

    FakeDevice& device() const { return *device_; }
    FakeAnalytics& analytics() const { return *analytics_; }
    FakeRemoteConfig& remoteConfig() const { return *remoteConfig_; }
    FakePushMessages& pushMessages() const { return *pushMessages_; }
    FakeCrashReports& crashReports() const { return *crashReports_; }
    FakeDependencyCheck& dependencyCheck() const { return *dependencyCheck_; }
    FakeAdverts& adverts() const { return *adverts_; }
    FakeReviewPrompt& reviewPrompt() const { return *reviewPrompt_; }

private:
    std::unique_ptr<Platform> buildPlatform(BuildConfig buildConfig, const std::filesystem::path& resourcesRoot);
    std::unique_ptr<Services> buildServices();

    ScratchFolder dataDir_; // first: removed only after the platform is gone
    FakeDevice* device_ = nullptr;
    FakeAnalytics* analytics_ = nullptr;
    FakeRemoteConfig* remoteConfig_ = nullptr;
    FakePushMessages* pushMessages_ = nullptr;
    FakeCrashReports* crashReports_ = nullptr;
    FakeDependencyCheck* dependencyCheck_ = nullptr;
    FakeAdverts* adverts_ = nullptr;
    FakeReviewPrompt* reviewPrompt_ = nullptr;
    ScopedPlatform platformScope_;
    ScopedServices servicesScope_;  // last: gone before the platform its services may use
};

} // namespace engine
