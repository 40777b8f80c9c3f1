#pragma once
// A world for the action mode: a scene with its main camera on the engine's test platform,
// Main's shared state loaded in English, and helpers that open the map or a play and reach
// into it. Each test case runs in its own process and starts from the reset shared state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/EnemieObject.h"
#include "game/actionScripts/MainActionPlayScreen_Script.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game_test_support.h"

namespace action_test {

using talune::ActionPlayScreen_Script;
using talune::EnemieObject;
using talune::MainActionPlayScreen_Script;
using talune::TaluneScript;
using Play = ActionPlayScreen_Script;

class ActionWorld {
public:
    ActionWorld() {
        engine::setLogQuiet(true);
        engine::input().setScreenSize(540, 960);
        Main::AnalyticsEventSetBussy = false;
        Main::aPlatform = "android";
        Main::setGameLangauge("english");
        camera = &engine::Node::create("Main Camera");
        camera->tag = "MainCamera";
    }
    ~ActionWorld() { scene.clear(); }
    ActionWorld(const ActionWorld&) = delete;
    ActionWorld& operator=(const ActionWorld&) = delete;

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

    MainActionPlayScreen_Script& openMap(int storedLevel) {
        settings().setInt("actionGameLevel", storedLevel);
        talune::openActionMap();
        runFrames(1);
        return *Main::MainActionPlayScreen_Object->getComponent<MainActionPlayScreen_Script>();
    }

    // A play of a level, set up, with its holders and heroine started.
    ActionPlayScreen_Script& openPlay(int level) {
        talune::openActionPlay(level);
        runFrames(2);
        return play();
    }
    static ActionPlayScreen_Script& play() {
        return *Main::ActionPlayScreen_Object->getComponent<ActionPlayScreen_Script>();
    }
    static TaluneScript& heroine() { return *Play::taluneSpace; }

    // Closes the open level-up view without taking an item, as Enter does.
    void pressEnter() {
        engine::input().keyPress(engine::Key::Return);
        runFrames(1);
        engine::input().keyRelease(engine::Key::Return);
        runFrames(1);
    }

    // A ghost made by the spawner, started, standing where it is put.
    EnemieObject& ghost(engine::Vec3 at, const std::string& name = "") {
        engine::Node& node = engine::Node::create(name);
        node.tag = "enemies";
        auto& enemy = node.addComponent<EnemieObject>();
        enemy.objectFollow = camera->ref();
        runFrames(1);
        node.setWorldPosition(at);
        return enemy;
    }

    engine::Node& node(const std::string& name) const {
        engine::Node* found = scene.find(name);
        if (!found) throw std::runtime_error("no active node named " + name);
        return *found;
    }

private:
    talune::testing::InstalledPlatform platform_;

public:
    engine::Scene scene;
    engine::Node* camera = nullptr;
};

} // namespace action_test
