// The fight's start, its layout and its attacks.
#include "game/fightScripts/FightPlayScreen_Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/fightScripts/FightProgress.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/SoundPreload.h"

namespace talune {
namespace {

// Whole seconds: an attack time of 199 hundredths gives the first attack after 1 s.
double firstAttackSeconds(int attackMaxTime) { return attackMaxTime / 100; }

// A player who never won also faces an enemy that grows five times slower.
constexpr float kBeginnerSlowdown = 5;
constexpr float kFightMusicVolume = 0.2f;

} // namespace

void FightPlayScreen_Script::startNewCardGame() {
    loadBackAudio(aEnemySoundFile);
    loadBackAudio(aGunButtonSound);
    loadBackAudio("raw/as");
    cancelInvoke(&FightPlayScreen_Script::enemyAttacks);
    invoke(&FightPlayScreen_Script::enemyAttacks, firstAttackSeconds(aEnemyAttackMaxTime));
    pauseTheFight = false;
    FirstStart();
}

void FightPlayScreen_Script::FirstStart() {
    engine::Node& self = node();
    theMain = self.getComponent<engine::ui::UILayer>();
    if (!theMain) theMain = &self.addComponent<engine::ui::UILayer>();
    theMain->squareIfLandscape();
    canvasWidth = theMain->width();
    canvasHeight = theMain->height();

    screenRatio = canvasHeight / 60;
    if (!hasWonAFight()) {
        lossTimer = attackTimerStart();
        screenRatio /= kBeginnerSlowdown;
    }

    removeLayout();
    buildLayout();

    if (aEnemySound) {
        aEnemySound->stop();
        enemyInScreen = false;
    } else {
        aEnemySound = &self.addComponent<engine::AudioSource>();
        invoke(&FightPlayScreen_Script::enemyAttacks, firstAttackSeconds(aEnemyAttackMaxTime));
    }
    aEnemySound->setClip(aEnemySoundFile);
    aEnemySound->loop = true;

    Main::setMusicVolume(kFightMusicVolume);
}

// A second start builds every element anew; the old ones go at once, so that an enemy or
// a hit picture of the earlier fight never stays behind the new ones.
void FightPlayScreen_Script::removeLayout() {
    for (const auto& child : theMain->node().children()) {
        child->setActive(false);
        child->destroy();
    }
}

void FightPlayScreen_Script::buildLayout() {
    const float w = canvasWidth, h = canvasHeight;
    engine::Node& layerNode = theMain->node();

    engine::Node& preload = engine::Node::create("preLoadImage", &layerNode);
    killedImage4234 = &preload.addComponent<engine::ui::Image>();
    killedImage4234->setSprite(killedImageAction);
    killedImage4234->color.a = 0;
    killedImage4234->raycastTarget = false;

    aEnemyObject = &engine::Node::create("aEnemyObject", &layerNode);
    aEnemyObject->localPosition = {0, aEnemyYGap, 0};
    auto& enemyImage = aEnemyObject->addComponent<engine::ui::Image>();
    enemyImage.setSprite(aEnemyImage);
    enemyImage.preserveAspect = true;

    screenKilledActionView = &engine::Node::create("screenKilledActionView", &layerNode);
    screenKilledActionView->size = {w, h};

    engine::Node& title = engine::Node::create("aMainTitle", &layerNode);
    title.size = {w, h / 3};
    title.localPosition = {0, h / 2 - h / 6, 0};
    auto& titleText = title.addComponent<engine::ui::Text>();
    titleText.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    titleText.color = {1, 1, 1, 1};
    titleText.alignment = engine::ui::TextAlignment::MiddleCenter;
    titleText.fontSize = static_cast<int>(w / 12 * Main::aFontSize);

    createGunButton();
    expectGrowingPictures();
}

// The enemy grows a little every frame of its attack, and a hit picture takes the enemy's
// size at the hit. Decoded only as large as they were drawn so far, each would be decoded
// anew several times while the attack runs, a frame's time each. Both are decoded ahead,
// once, as large as an attack that is never answered lets the enemy grow.
void FightPlayScreen_Script::expectGrowingPictures() {
    const float largest = canvasWidth + static_cast<float>(kLossFrames - attackTimerStart()) * screenRatio;
    theMain->expectPicture({aEnemyImage, {largest, largest}, true});
    theMain->expectPicture({killedImageAction, {largest, largest * kHitPictureHeightFactor}, true});
}

// The fire button stands where the story's first option stands, under the player's thumb.
void FightPlayScreen_Script::createGunButton() {
    const float w = canvasWidth, h = canvasHeight;
    const float bw = w / 2.1f, bh = h / 8;
    aGunButton = &engine::Node::create("aGunButton", &theMain->node());
    aGunButton->size = {bw, bh};
    aGunButton->localPosition = {bw / 1.9f, bh / 2 - static_cast<float>(static_cast<int>(static_cast<double>(h) / 2.35)),
                                 0};
    auto& image = aGunButton->addComponent<engine::ui::Image>();
    image.setSprite(aGunButtonImage);
    image.preserveAspect = true;
    image.pixelsPerUnitMultiplier = h / 500;
    engine::Node* button = aGunButton;
    aGunButton->addComponent<engine::ui::Button>().onClick.add([this, button] { clickGunButtonAction(button); });
}

void FightPlayScreen_Script::enemyAttacks() {
    if (enemyInScreen) return;
    aEnemyObject->size = {canvasWidth, canvasWidth};
    aEnemySound->play();
    enemyInScreen = true;
}

void FightPlayScreen_Script::reloadAction() {
    aGunButton->getComponent<engine::ui::Button>()->interactable = true;
    aGunButton->getComponent<engine::ui::Image>()->color.a = 1;
}

void FightPlayScreen_Script::loadBackAudio(const std::string& aPath) {
    if (auto* channel = preloadSound(node(), lastPathAudioLoad, aPath)) mainAudioBackgroundSource2 = channel;
}

void openFightScreen(const FightSettings& settings) {
    engine::Node& screen = engine::Node::create("FightPlayScreen");
    Main::FightPlayScreen_Object = screen.ref();
    screen.addComponent<engine::ui::UILayer>();
    auto& fight = screen.addComponent<FightPlayScreen_Script>();
    static_cast<FightSettings&>(fight) = settings;
    fight.startNewCardGame();
}

} // namespace talune
