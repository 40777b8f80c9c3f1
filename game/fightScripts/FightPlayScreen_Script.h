#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"
#include "game/fightScripts/FightSettings.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace talune {

// The fight: an enemy shows up in the middle of the screen with a looping sound and grows
// toward the player, who must hit the fire button before it has stayed too long. Every
// press fires and makes the button wait for its reload; a press while the enemy is shown is
// a hit, leaves a fading hit picture and sends the enemy away until its next attack. The
// hit that brings hitTime above maxHitTime wins; an attack of 81 frames loses.
//
// Its node is "FightPlayScreen", registered as Main::FightPlayScreen_Object, and carries its
// own UI layer. Whoever opens it (a story step, a boss card of the card level map) does so
// through openFightScreen with the fight's settings, which are this screen's own fields; the
// behaviour does nothing on its own when it starts. Where it goes afterwards is told by
// aStepAfterWin and aStepAfterLoss (see FightSettings).
class FightPlayScreen_Script : public engine::Behaviour, public FightSettings {
public:
    int hitTime = 0;
    bool pauseTheFight = true;       // no frame step before the start and after a card map win
    bool enemyInScreen = false;
    // Frames the current attack has lasted; a player who never won starts each at -500.
    int lossTimer = 0;
    float screenRatio = 0;           // growth of the enemy per frame, on each side
    float canvasWidth = 0;
    float canvasHeight = 0;
    engine::ui::UILayer* theMain = nullptr;
    engine::Node* aEnemyObject = nullptr;
    engine::AudioSource* aEnemySound = nullptr;
    engine::Node* aGunButton = nullptr;
    engine::Node* screenKilledActionView = nullptr;  // holds the fading hit pictures
    engine::ui::Image* killedImage4234 = nullptr;    // invisible: preloads the hit picture
    // Every preloaded sound path, each written as "," + path + ",".
    std::string lastPathAudioLoad;
    engine::AudioSource* mainAudioBackgroundSource2 = nullptr;

    void startNewCardGame();
    // Builds the screen; called again on a running fight it builds it anew and keeps the
    // enemy's audio channel.
    void FirstStart();
    void clickGunButtonAction(engine::Node* aGunObject);
    void enemyAttacks();
    void reloadAction();
    void goToCardGame();
    void loadBackAudio(const std::string& aPath);

    void update() override;

private:
    // An attack that lasts this many frames gets through: the fight is lost.
    static constexpr int kLossFrames = 81;
    // A hit picture is as wide as the enemy it hit and this much taller.
    static constexpr float kHitPictureHeightFactor = 1.5f;

    // Layout.
    void buildLayout();
    void removeLayout();
    void createGunButton();
    void expectGrowingPictures();

    // Firing and the outcome.
    engine::Node& leaveHitPicture();
    void sendEnemyAway();
    void winFight(engine::Node& hitPicture);
    void winCardMapFight();
    void continueStory(engine::Node& hitPicture);
    void loseFight();

    // Frame step.
    void moveEnemyByKeys();
    void fadeHitPictures();
};

} // namespace talune
