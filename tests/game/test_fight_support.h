#pragma once
// A small world for the fight and the wall: a scene, the engine's test platform on the
// fixture story of tests/fixtures/game/fight (step 50 opens a fight that leads to step 51),
// and a fight screen opened as its openers open it. Main's static state starts fresh in
// every test case: reset_before_each_test.cpp puts it back before each one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestPlatform.h"
#include "screen_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UiTree.h"
#include "game/fightScripts/FightPlayScreen_Script.h"
#include "game/mainScripts/Main.h"

namespace fight_test {

using talune::FightPlayScreen_Script;

inline constexpr float kScreenWidth = 540;
inline constexpr float kScreenHeight = 960;

class FightWorld : public talune::testing::ScreenWorld {
public:
    FightWorld() : ScreenWorld("fight test build", TALUNE_TEST_FIXTURES "/game/fight", "english") {
        settings().setString("SelectedSlotName", "slot1");
    }

    // A player who has won a fight before: no beginner's extra time.
    void haveWonBefore() { settings().setInt("win_one_time_fight", 1); }

    // A fight opened as its openers open it: the node with its UI layer, the behaviour, the
    // configuration, then startNewCardGame.
    FightPlayScreen_Script& openFight(const std::function<void(FightPlayScreen_Script&)>& configure = {}) {
        engine::Node& node = engine::Node::create("FightPlayScreen");
        Main::FightPlayScreen_Object = node.ref();
        node.addComponent<engine::ui::UILayer>();
        auto& fight = node.addComponent<FightPlayScreen_Script>();
        if (configure) configure(fight);
        fight.startNewCardGame();
        return fight;
    }

    // The fight is on screen until its node is gone at the end of a frame.
    static bool fightOpen() { return static_cast<bool>(Main::FightPlayScreen_Object); }

    // Waits for the next attack and hits it; false when no attack came within `limit` frames.
    bool hitNextAttack(FightPlayScreen_Script& fight, int limit = 600) {
        if (!fight.enemyInScreen && framesUntil([&] { return fight.enemyInScreen; }, limit) < 0) return false;
        // The fire button may still be reloading from an earlier press.
        while (!fight.aGunButton->getComponent<engine::ui::Button>()->interactable) runFrames(1);
        tap(*fight.aGunButton);
        return true;
    }
};

inline engine::ui::Image& imageOf(const engine::Node& node) { return *node.getComponent<engine::ui::Image>(); }

} // namespace fight_test
