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
#include "mode_world.h"

namespace action_test {

using talune::ActionPlayScreen_Script;
using talune::EnemieObject;
using talune::MainActionPlayScreen_Script;
using talune::TaluneScript;
using Play = ActionPlayScreen_Script;

class ActionWorld : public talune::testing::ModeWorld {
public:
    ActionWorld() : ModeWorld(540, 960) {
        camera = &engine::Node::create("Main Camera");
        camera->tag = "MainCamera";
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

    engine::Node* camera = nullptr;
};

} // namespace action_test
