#pragma once
// A whole platform for the game's tests: the real settings store in a scratch folder, the
// fixture resources, the real HTTP client, and fakes for the device and the outside services
// that the tests script and read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/services/Platform.h"

namespace talune::testing {

inline const std::filesystem::path kFixtureResources = std::filesystem::path(TALUNE_TEST_FIXTURES) / "game/resources";

// Nothing listens on port 1 of the loopback: a query sent there fails at once.
inline constexpr const char* kUnreachableEndpoint = "http://127.0.0.1:1";

struct BuildSettings {
    std::string platform = "android";
    std::string webEndpoint = kUnreachableEndpoint;

    std::string text() const {
        return "platform = " + platform + "\nweb_endpoint = " + webEndpoint +
               "\nweb_site = https://www.talune.example/\n"
               "store_android = https://store.example/android\nstore_ios = https://store.example/ios\n"
               "store_pc = https://www.talune.example/download/\n"
               "ad_unit_playMode_android = unit-play-a\nad_unit_playMode_ios = unit-play-i\n"
               "ad_unit_cardMode_android = unit-card-a\nad_unit_cardMode_ios = unit-card-i\n"
               "ad_unit_actionMode_android = unit-action-a\nad_unit_actionMode_ios =\n";
    }
};

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "talune-game-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The fakes stay reachable through these pointers; the platform owns them.
struct TestPlatform {
    engine::FakeDevice* device = nullptr;
    engine::FakeAnalytics* analytics = nullptr;
    engine::FakeRemoteConfig* remoteConfig = nullptr;
    engine::FakePushMessages* push = nullptr;
    engine::FakeCrashReports* crashReports = nullptr;
    engine::FakeDependencyCheck* dependencyCheck = nullptr;
    engine::FakeAdverts* adverts = nullptr;
    engine::SettingsStore* settings = nullptr;
};

// Installs a fresh platform whose settings live in `dataDir` (kept across installs, as a
// device keeps its settings between two starts).
inline TestPlatform installPlatform(const std::filesystem::path& dataDir, const BuildSettings& build = {}) {
    auto p = std::make_unique<engine::Platform>();
    TestPlatform t;
    p->buildConfig = std::make_unique<engine::BuildConfig>(engine::BuildConfig::parse(build.text(), "test build"));
    auto settings = std::make_unique<engine::SettingsStore>(dataDir / "settings.sqlite");
    t.settings = settings.get();
    p->settings = std::move(settings);
    p->resources = std::make_unique<engine::Resources>(kFixtureResources);
    auto device = std::make_unique<engine::FakeDevice>();
    device->version = "3.0.0";
    t.device = device.get();
    p->device = std::move(device);
    p->http = std::make_unique<engine::HttpClient>();
    auto analytics = std::make_unique<engine::FakeAnalytics>();
    t.analytics = analytics.get();
    p->analytics = std::move(analytics);
    auto remote = std::make_unique<engine::FakeRemoteConfig>();
    remote->fetchOutcomes.push_back(engine::FetchStatus::Failure);
    t.remoteConfig = remote.get();
    p->remoteConfig = std::move(remote);
    auto push = std::make_unique<engine::FakePushMessages>();
    t.push = push.get();
    p->pushMessages = std::move(push);
    auto crash = std::make_unique<engine::FakeCrashReports>();
    t.crashReports = crash.get();
    p->crashReports = std::move(crash);
    auto check = std::make_unique<engine::FakeDependencyCheck>();
    t.dependencyCheck = check.get();
    p->dependencyCheck = std::move(check);
    auto adverts = std::make_unique<engine::FakeAdverts>();
    t.adverts = adverts.get();
    p->adverts = std::move(adverts);
    engine::setPlatform(std::move(p));
    return t;
}

// The platform of one test, installed for the test's lifetime. restart() installs a new one
// over the same data folder, as the next start of the game on the same device would.
class InstalledPlatform {
public:
    explicit InstalledPlatform(BuildSettings build = {}) : build_(std::move(build)) { restart(build_); }
    ~InstalledPlatform() { engine::setPlatform(nullptr); }
    InstalledPlatform(const InstalledPlatform&) = delete;
    InstalledPlatform& operator=(const InstalledPlatform&) = delete;

    void restart() { restart(build_); }
    void restart(const BuildSettings& build) {
        build_ = build;
        fakes_ = installPlatform(dir_.path(), build_);
    }

    const TestPlatform* operator->() const { return &fakes_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

private:
    ScratchDir dir_;
    BuildSettings build_;
    TestPlatform fakes_;
};

inline void runFrames(engine::Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) engine::runFrame(scene, engine::input());
}

// Runs frames, giving outside threads a moment between them, until `done` holds; false
// after the deadline.
template <class Done>
bool runFramesUntil(engine::Scene& scene, Done done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::runFrame(scene, engine::input());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline constexpr int kFramesPerSecond = engine::Scene::kFramesPerSecond;

// Keeps the log lines written while alive.
class LogLines {
public:
    LogLines() {
        engine::setLogQuiet(true);
        engine::setLogListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : debug).emplace_back(line);
        });
    }
    ~LogLines() { engine::setLogListener({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    static bool has(const std::vector<std::string>& lines, const std::string& fragment) {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool hasError(const std::string& fragment) const { return has(errors, fragment); }
    bool hasDebug(const std::string& fragment) const { return has(debug, fragment); }

    std::vector<std::string> errors;
    std::vector<std::string> debug;
};

} // namespace talune::testing
