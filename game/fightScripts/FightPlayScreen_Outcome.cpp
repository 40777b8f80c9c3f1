// Firing, hits, and where a won or lost fight leads.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/fightScripts/FightPlayScreen_Script.h"
#include "game/fightScripts/FightProgress.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {
namespace {

constexpr float kReloadingAlpha = 0.3f;
// The last attack of a fight comes after exactly 2 s, so the winning hit is never rushed.
constexpr int kLastAttackDelay = 200;
constexpr double kCardMapReturnSeconds = 2;
constexpr double kStartScreenClickDelaySeconds = 1;
// The fight's quieter music must not follow the player out of the fight.
void restoreScreenMusic() { Main::setMusicVolume(Main::kScreenMusicVolume); }

} // namespace

void FightPlayScreen_Script::clickGunButtonAction(engine::Node* /*aGunObject*/) {
    Main::PlayClick(aGunButtonSound);
    aGunButton->getComponent<engine::ui::Button>()->interactable = false;
    aGunButton->getComponent<engine::ui::Image>()->color.a = kReloadingAlpha;
    invoke(&FightPlayScreen_Script::reloadAction, aGunReloadTime);

    // A miss costs only the reload.
    if (!enemyInScreen) return;

    engine::Node& hitPicture = leaveHitPicture();
    lossTimer = attackTimerStart();
    if (++hitTime > maxHitTime) {
        winFight(hitPicture);
        return;
    }
    if (killedImageAction.find("sword") != std::string::npos) hitPicture.localRotation = engine::randomRange(-90.0f, 0.0f);
    sendEnemyAway();
}

engine::Node& FightPlayScreen_Script::leaveHitPicture() {
    engine::Node& hit = engine::Node::create("killedImage", screenKilledActionView);
    const engine::Vec2 enemySize = aEnemyObject->size;
    hit.size = {enemySize.x, enemySize.y * kHitPictureHeightFactor};
    auto& image = hit.addComponent<engine::ui::Image>();
    image.setSprite(killedImageAction);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return hit;
}

void FightPlayScreen_Script::sendEnemyAway() {
    aEnemySound->stop();
    enemyInScreen = false;
    aEnemyObject->size = {0, 0};
    const int delay = hitTime == maxHitTime ? kLastAttackDelay : engine::randomRange(aEnemyAttackMinTime, aEnemyAttackMaxTime);
    invoke(&FightPlayScreen_Script::enemyAttacks, delay / 100.0);
}

void FightPlayScreen_Script::winFight(engine::Node& hitPicture) {
    reportFirstFightOutcome("first_fight_win");
    recordFirstWin();
    if (aStepAfterWin > kCardMapStepBase) winCardMapFight();
    else continueStory(hitPicture);
}

void FightPlayScreen_Script::winCardMapFight() {
    aEnemySound->stop();
    enemyInScreen = false;
    const int level = aStepAfterWin - kCardMapStepBase;
    engine::SettingsStore& settings = *engine::platform().settings;
    if (settings.getInt("gameLevel") <= level) {
        settings.setInt("gameLevel", level);
        settings.save();
    }
    pauseTheFight = true;
    invoke(&FightPlayScreen_Script::goToCardGame, kCardMapReturnSeconds);
}

// The story goes on at the follow-up step, with the last hit in place of its picture.
void FightPlayScreen_Script::continueStory(engine::Node& hitPicture) {
    node().destroy();
    openStoryAfterFight(aStepAfterWin, hitPicture);
}

void FightPlayScreen_Script::loseFight() {
    aEnemySound->stop();
    enemyInScreen = false;
    Main::PlayClick("raw/as");
    if (aStepAfterLoss == kCardMapLossMarker) {
        goToCardGame();
        return;
    }
    reportFirstFightOutcome("first_fight_loss");
    node().destroy();
    restoreScreenMusic();
    openStartScreen(kStartScreenClickDelaySeconds);
}

// Only the card level map opens fights with its sentinel values, and it opens itself again
// when one ends.
void FightPlayScreen_Script::goToCardGame() {
    node().destroy();
    restoreScreenMusic();
    openCardMap();
}

} // namespace talune
