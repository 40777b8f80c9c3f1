#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ChannelRotation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/world/WorldText.h"

namespace talune {

class booksroundObject;
class ChestsObject;
class Bg_items;
class FireballObject;
class KnifeObject;
class TaluneScript;

// One item of the level-up view: [0] its picks in this play as decimal text, [1] its
// translated description, [2] its translated name, [3] "background", [4] its key (which names
// its picture), [5] empty.
using ActionItemFields = std::array<std::string, 6>;
// The items by key, in the order the view draws its candidates from.
using ActionItemTable = std::vector<std::pair<std::string, ActionItemFields>>;

// One level of the action mode. The heroine stands in the middle of a grass field and the
// player moves the camera she is attached to; enemies appear on a ring around her, her
// weapons destroy them, they leave coins that fill her power bar, and full bars and chests
// open the level-up view. A one-second clock ramps the difficulty up; the level is won by
// a kill after more than 4 x N finished deaths and lost when her health drops below zero.
//
// The play's shared state is these static fields, read and written by every behaviour of the
// play. Those behaviours never act on the screen directly: they raise a request or fill a
// mailbox here, and the frame step acts on it at the next frame.
//
// Its node is "ActionPlayScreen", registered as Main::ActionPlayScreen_Object, with the
// level set in actionGameLevel before the behaviour starts.
class ActionPlayScreen_Script : public engine::Behaviour {
public:
    static int actionGameLevel;           // N, the level of this play
    static int gameStatus;                // 1: the level has just been won
    static float canvasHeight, canvasWidth;
    static int coinsCount;                // coins lying on the field
    static float enemiesCount;            // enemies created minus those that became coins
    static engine::Ref<engine::ui::UILayer> theMain;  // parent of the play's world nodes
    static int enemiesKilled;             // finished deaths
    static int coinsScore;                // coins collected
    static float taluneSpeed;             // world units per frame at full deflection
    static float taluneShield;
    static float taluneScreaming;
    static float enemiesAttachCount;      // enemies of one spawn wave
    static float enemiesSpeed;            // speed bonus of new enemies
    static float enemiesCreateTimeSpeed;  // seconds between spawn waves
    static engine::Ref<booksroundObject> booksroundSpace;
    static engine::Ref<ChestsObject> ChestsObjectSpace;
    static engine::Ref<Bg_items> BgItemsSpace;
    static engine::Ref<FireballObject> fireBallSpace;
    static engine::Ref<KnifeObject> knifesSpace;
    static engine::Ref<TaluneScript> taluneSpace;
    static bool isGamePause;              // the level-up view or the end screen is open
    static ActionItemTable itemsDictionary;
    static int showSelectWeaponsTime;     // level-up views and end screens opened
    static engine::Ref<engine::Node> selectWeaponsViewBackground;
    static engine::Ref<engine::Node> endScreenViewGameObject;
    static engine::Ref<engine::AudioSource> audioSourceAction4;
    static engine::Ref<engine::Node> outerCircleObject, circleObject;

    // Requests and mailboxes, acted on by the next frame step.
    static bool showAdsWindow;
    static bool loadAdsWindow;
    static std::string playClick;                              // a sound to play
    static engine::Ref<engine::Node> viewObjectClickedGameObject;  // a node clicked in the world
    static bool showSelectScreen;                              // enter the testing mode
    static bool selectWeaponsViewFunctionShow;                 // open the level-up view

    std::string gameTimeFormatString;
    int gameSecondsCountUp = 0;
    // Seven channels taking the mailbox sounds in turn.
    engine::ChannelRotation audioSourceAction11_17;
    bool testingMode = false;
    engine::Ref<engine::world::WorldText> mainTimeText;

    void start() override;
    void update() override;

    void startNewCardGame(const std::string& aKey);
    void resetGameParameters();
    void timerEverySecond();
    void enemiesAttackFunction();
    static void addEnemiesAttackFunction();
    void selectWeaponsViewFunction();
    void viewObjectClicked(engine::Node& aObjectClicked);
    static void endScreenView();
    void exitAction(const std::string& aKey);

private:
    void reportMilestone();
    void createClockText();
    void fillItemTable();
    void clockTick();
    void playMailboxSound();
    void startTestingMode();
    void applyItem(const std::string& key);
    static void buildOptionRow(engine::Node& view, const std::string& key, int row);
};

} // namespace talune
