#pragma once
// A world for the tests of a game mode (the card mode, the action mode): a scene on the
// engine's test platform with an android build (so the mode's adverts load), Main's shared
// state loaded in English, a screen of a chosen size, and a finger that taps nodes. Main's
// static state and the engine's are put back before each test case.
#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/runtime/TimedInput.h"
#include "game/mainScripts/Main.h"
#include "game_test_support.h"

namespace talune::testing {

class ModeWorld {
public:
    ModeWorld(int width, int height) {
        engine::setLogQuiet(true);
        engine::input().setScreenSize(width, height);
        Main::AnalyticsEventSetBussy = false;
        Main::aPlatform = "android";
        Main::setGameLangauge("english");
    }
    ~ModeWorld() { scene.clear(); }
    ModeWorld(const ModeWorld&) = delete;
    ModeWorld& operator=(const ModeWorld&) = delete;

    engine::SettingsStore& settings() const { return platform_.settings(); }
    engine::FakeDevice& device() const { return platform_->device(); }
    engine::FakeAdverts& adverts() const { return platform_->adverts(); }
    int eventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : platform_->analytics().events()) count += event == name;
        return count;
    }

    void runFrames(int count) { talune::testing::runFrames(scene, count); }
    template <class Condition>
    int framesUntil(const Condition& condition, int limit) {
        return talune::testing::framesUntil(scene, condition, limit);
    }

    // Pressed in one frame, released (and so clicked) in the next, on the node's centre.
    void tap(const engine::Node& node) { tapAt(engine::screenPointOf(node, engine::input())); }
    void tapAt(engine::Vec2 point) {
        engine::input().pointerPress(point);
        runFrames(1);
        engine::input().pointerRelease(point);
        runFrames(1);
    }

    engine::Node& node(const std::string& name) const {
        engine::Node* found = scene.find(name);
        if (!found) throw std::runtime_error("no active node named " + name);
        return *found;
    }
    bool has(const std::string& name) const { return scene.find(name) != nullptr; }

private:
    InstalledPlatform platform_;

public:
    engine::Scene scene;
};

} // namespace talune::testing
