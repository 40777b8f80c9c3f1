#pragma once
// What the game's tests share: the engine's test platform on the fixture resources with the
// settings of a build, running frames, and the log lines written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/testing/TestPlatform.h"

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

// The engine's test platform on the game's fixture resources, with its device at version
// 3.0.0. The settings store lives in a folder of this object, so restart() can install a
// new platform over the same settings, as the next start on the same device would.
class InstalledPlatform {
public:
    explicit InstalledPlatform(BuildSettings build = {}) { restart(build); }
    InstalledPlatform(const InstalledPlatform&) = delete;
    InstalledPlatform& operator=(const InstalledPlatform&) = delete;

    void restart(const BuildSettings& build) {
        current_.reset();
        current_ = std::make_unique<engine::ScopedTestPlatform>(
            engine::BuildConfig::parse(build.text(), "test build"), kFixtureResources);
        auto settings = std::make_unique<engine::SettingsStore>(dir_.path() / engine::settingsFileName);
        settings_ = settings.get();
        engine::platform().settings = std::move(settings);
        current_->device().version = "3.0.0";
    }

    engine::ScopedTestPlatform* operator->() const { return current_.get(); }
    engine::SettingsStore& settings() const { return *settings_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

private:
    engine::ScratchFolder dir_;  // first: removed only after the platform is gone
    std::unique_ptr<engine::ScopedTestPlatform> current_;
    engine::SettingsStore* settings_ = nullptr;
};

inline void runFrames(engine::Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) engine::runFrame(scene, engine::input());
}

// Frames until the condition holds: the number of frames it took, or -1 after `limit`.
template <class Condition>
int framesUntil(engine::Scene& scene, const Condition& condition, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        runFrames(scene, 1);
        if (condition()) return frame;
    }
    return -1;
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
