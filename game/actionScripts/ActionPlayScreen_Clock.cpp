/*
 * Two timers drive the play, and each call of either one schedules the next. The one-second clock
 * counts time, ramps the enemies up and heals the heroine; the wave timer creates enemies after a
 * delay that the clock keeps shortening. They meet only in the static fields of the play, and a
 * pause stops their effects but not the timers themselves.
 */
#include <algorithm>

#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/EnemieObject.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr float kSpawnIntervalFloor = 0.02f;
constexpr float kRampStep = 0.03f;

void createEnemy(const std::string& name) {
    engine::Node& enemy = engine::Node::create(name);
    enemy.tag = "enemies";
    enemy.addComponent<EnemieObject>().objectFollow = actionCameraNode().ref();
    ActionPlayScreen_Script::enemiesCount += 1;
}

} // namespace

// Paused time does not count. A failure of the tick stops the clock for the rest of the play
// (the time shown, the ramp, the big enemies and the regeneration), while the rest goes on.
void ActionPlayScreen_Script::timerEverySecond() {
    if (isGamePause) {
        invoke(&ActionPlayScreen_Script::timerEverySecond, 1);
        return;
    }
    try {
        clockTick();
    } catch (...) {
        Main::AnalyticsEventSet("error_catch_202401174291");
        return;
    }
    invoke(&ActionPlayScreen_Script::timerEverySecond, 1);
}

void ActionPlayScreen_Script::clockTick() {
    const int t = ++gameSecondsCountUp;
    gameTimeFormatString = actionClockText(t);
    if (auto* text = mainTimeText.get()) text->text = gameTimeFormatString;

    if (t % 30 == 0 && actionGameLevel >= 4) createEnemy("Big9");
    if (t % 10 == 0) {
        enemiesSpeed += kRampStep;
        enemiesCreateTimeSpeed -= kRampStep;
    }
    // From the starting 1.5 s the delay loses 0.03 every ten unpaused seconds, so the fiftieth
    // step, at 500 s, would reach 0 and is held at 0.02.
    enemiesCreateTimeSpeed = std::max(enemiesCreateTimeSpeed, kSpawnIntervalFloor);

    if (TaluneScript* talune = taluneSpace.get()) {
        talune->TaluneHealth = std::min(talune->TaluneHealth + talune->TaluneHealthPerSecond, talune->TaluneHealthMax);
        // Caught here so that a failed redraw does not reach timerEverySecond, which would stop
        // the clock.
        try {
            talune->redrawHealthBar();
        } catch (...) {
            Main::AnalyticsEventSet("error_catch_202401174245");
        }
    }
    if (t == 1) selectWeaponsViewFunction();
}

void ActionPlayScreen_Script::enemiesAttackFunction() {
    if (!isGamePause) addEnemiesAttackFunction();
    invoke(&ActionPlayScreen_Script::enemiesAttackFunction, enemiesCreateTimeSpeed);
}

void ActionPlayScreen_Script::addEnemiesAttackFunction() {
    // The count is a float, and a fraction adds one more enemy: 1.5 creates two.
    for (float x = enemiesAttachCount; x > 0; x -= 1) createEnemy("");
}

} // namespace talune
