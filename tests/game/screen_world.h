#pragma once
// A scene for the tests of one screen: the engine's test platform (fakes for the outside
// services, a scratch settings store) on a fixture folder, Main's shared state loaded for a
// language with the outside services ready from the first frame on, and a pointer that taps
// nodes as a player's finger does. Main's static state and the engine's start fresh in every
// test case: reset_before_each_test.cpp puts them back before each one.
#include <filesystem>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/BuildConfig.h"
#include "engine/runtime/TimedInput.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestPlatform.h"
#include "game/mainScripts/Main.h"
#include "game_test_support.h"

namespace talune::testing {

class ScreenWorld {
public:
    ScreenWorld(const std::string& buildName, const std::filesystem::path& resources, const std::string& language)
        : platform_(engine::BuildConfig::parse("platform = pc\n", buildName), resources) {
        engine::setLogQuiet(true);
        engine::input().setScreenSize(540, 960);
        analytics = &platform_.analytics();
        review = &platform_.reviewPrompt();
        Main::AnalyticsEventSetBussy = false;
        Main::aPlatform = "pc";
        Main::setGameLangauge(language);
    }
    ~ScreenWorld() { scene.clear(); }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    engine::SettingsStore& settings() { return engine::platform().settings.get(); }

    void runFrames(int count) { talune::testing::runFrames(scene, count); }

    template <class Condition>
    int framesUntil(const Condition& condition, int limit) {
        return talune::testing::framesUntil(scene, condition, limit);
    }

    // Pressed in one frame, released (and so clicked) in the next, on the node's centre.
    void tap(const engine::Node& node) { tapAt(engine::screenPointOf(node, engine::input())); }
    void tapAt(engine::Vec2 screenPoint) {
        engine::input().pointerPress(screenPoint);
        runFrames(1);
        engine::input().pointerRelease(screenPoint);
        runFrames(1);
    }

    int eventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events()) count += event == name;
        return count;
    }

private:
    engine::ScopedTestPlatform platform_;

public:
    engine::Scene scene;
    engine::FakeAnalytics* analytics = nullptr;
    engine::FakeReviewPrompt* review = nullptr;
};

} // namespace talune::testing
