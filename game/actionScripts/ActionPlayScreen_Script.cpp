/*
 * A level is set up here from its number to its first wave. openActionPlay makes the screen node,
 * start() gives it its layer and camera script, and startNewCardGame clears what the last play
 * left in the static fields, builds the clock, the heroine and the weapon nodes, and starts the
 * two timers. The order matters: the reset comes before the build, and the pause is lifted before
 * the first wave.
 */
#include "game/actionScripts/ActionPlayScreen_Script.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/UILayer.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/Bg_items.h"
#include "game/actionScripts/ChestsObject.h"
#include "game/actionScripts/FireballObject.h"
#include "game/actionScripts/KnifeObject.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/actionScripts/booksroundObject.h"
#include "game/mainScripts/CameraScript.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {

// The level is stored after the component is added, yet reportMilestone reads it during start(),
// so this relies on start() running later and not inside addComponent.
void openActionPlay(int level) {
    engine::Node& screen = engine::Node::create("ActionPlayScreen");
    Main::ActionPlayScreen_Object = screen.ref();
    screen.addComponent<ActionPlayScreen_Script>();
    ActionPlayScreen_Script::actionGameLevel = level;
}

void ActionPlayScreen_Script::start() {
    // Needed before startNewCardGame, which fetches this layer and dereferences it without a
    // check.
    theMain = engine::refOf(node().addComponent<engine::ui::UILayer>());
    // The arrow keys and the stick walk the heroine, not the focus, while she plays.
    node().addComponent<engine::ui::KeepsArrowKeys>();
    // exitAction detaches it again, because the camera outlives the screen's node.
    CameraScript::attachTo(actionCameraNode());
    startNewCardGame("");
    isGamePause = false;
}

void ActionPlayScreen_Script::startNewCardGame(const std::string& /*aKey*/) {
    reportMilestone();
    ControlPanel_Script::attachTo(node()).CreateControlPanel_HomeButtons();
    audioSourceAction11_17 = engine::ChannelRotation(node(), 7, 0.5f);
    auto& viewSounds = node().addComponent<engine::AudioSource>();
    viewSounds.setVolume(0.5f);
    audioSourceAction4 = engine::refOf(viewSounds);

    gameStatus = 0;
    // Most of the play's state is static and survives the screen's node, so without this a second
    // play would begin with the enemies, speeds and picks of the first.
    resetGameParameters();

    engine::ui::UILayer& layer = *node().getComponent<engine::ui::UILayer>();
    theMain = engine::refOf(layer);
    layer.squareIfLandscape();
    // Read only after squareIfLandscape, which may change the layer's size.
    canvasHeight = layer.height();
    canvasWidth = layer.width();

    engine::Node& camera = actionCameraNode();
    actionCamera().orthographicHalfHeight = engine::world::Camera::kDefaultHalfHeight;
    // The stick's pictures stand at the view's centre, over the heroine and her bars but
    // under the level-up view and the end screen, which hold the play while they are open.
    constexpr int kStickOrder = -60;
    // Both pictures are children of the camera, so they stay in view as it moves and exitAction
    // removes them with its other children.
    outerCircleObject =
        addWorldSprite(camera, "threshold", "joysticks/threshold", {}, {2, 2, 0}, kStickOrder).node().ref();
    circleObject = addWorldSprite(camera, "touch", "joysticks/touch", {}, {2, 2, 0}, kStickOrder).node().ref();
    createClockText();

    engine::Node& heroine = engine::Node::create("taluneCenter");
    heroine.tag = "talune";
    auto& talune = heroine.addComponent<TaluneScript>();
    talune.TaluneHealth = 100;
    taluneSpace = engine::refOf(talune);

    // Other code reaches these objects through the static references, such as applyItem when it
    // strengthens a weapon.
    booksroundSpace = engine::refOf(engine::Node::create("booksroundObjects").addComponent<booksroundObject>());
    ChestsObjectSpace = engine::refOf(engine::Node::create("ChestsObjects").addComponent<ChestsObject>());
    BgItemsSpace = engine::refOf(engine::Node::create("BgItems").addComponent<Bg_items>());
    fireBallSpace = engine::refOf(engine::Node::create("fireballSpace").addComponent<FireballObject>());
    knifesSpace = engine::refOf(engine::Node::create("knifesSpace").addComponent<KnifeObject>());

    CameraScript::actionPlayScreenOn = true;
    // Must follow resetGameParameters, which empties the table, and precede the first level-up
    // view, which draws its rows from it.
    fillItemTable();
    // The play runs from here on, so that the first wave comes with it; a pause left over
    // from an earlier play (its end screen) would hold it back.
    isGamePause = false;
    // Creates one wave at once and schedules the next after 1.5 s.
    enemiesAttackFunction();
    // The first tick comes a second later, turns the clock to 00:01 and opens the first weapon
    // choice.
    invoke(&ActionPlayScreen_Script::timerEverySecond, 1);
}

// Each milestone level reports its first play, once per device.
void ActionPlayScreen_Script::reportMilestone() {
    // Level 20 is a milestone and uses "action_20" both as the settings key and as the event;
    // level 25 is none and stops here.
    if (!isActionMilestone(actionGameLevel)) return;
    const std::string event = "action_" + std::to_string(actionGameLevel);
    auto& settings = *engine::platform().settings;
    if (settings.getInt(event) == 1) return;
    // The mark is saved before the event is sent, so an interruption between the two can lose the
    // report but not repeat it.
    settings.setInt(event, 1);
    settings.save();
    Main::AnalyticsEventSet(event);
}

// The starting values of a play. A new static field that changes during play needs its line here,
// or its last value carries over.
void ActionPlayScreen_Script::resetGameParameters() {
    showAdsWindow = false;
    loadAdsWindow = false;
    itemsDictionary.clear();
    // Zero also makes the next level-up view the first one, which is limited to the three weapons.
    showSelectWeaponsTime = 0;
    gameTimeFormatString = "00:00";
    gameSecondsCountUp = 0;
    gameStatus = 0;
    enemiesKilled = 0;
    coinsScore = 0;
    coinsCount = 0;
    enemiesCount = 0;
    taluneSpeed = 0.12f;
    taluneShield = 0;
    taluneScreaming = 0;
    enemiesAttachCount = 1;
    enemiesSpeed = 0;
    // The ramp in clockTick starts from this delay and from the zero speed bonus above.
    enemiesCreateTimeSpeed = 1.5f;
    engine::Node& camera = actionCameraNode();
    // Play moves the camera over the field, so x and y return to the origin while its depth is
    // kept.
    camera.localPosition = {0, 0, camera.localPosition.z};
}

// Hung on the camera so that it stays in view; clockTick rewrites its text through mainTimeText.
void ActionPlayScreen_Script::createClockText() {
    engine::Node& clock = engine::Node::create("mainTimeTextGameObject", &actionCameraNode());
    clock.localPosition = {0, 15, 2};
    auto& text = clock.addComponent<engine::world::WorldText>();
    text.text = "00:00";
    text.fontSize = 76;
    text.characterSize = 0.25f;
    text.anchor = engine::world::TextAnchor::MiddleCenter;
    text.fontPath = "fonts/Burbank Big Condensed";
    text.materialPath = text.fontPath;
    mainTimeText = engine::refOf(text);
}

// Texts are translated as the table is filled, so a play keeps the language it began in.
void ActionPlayScreen_Script::fillItemTable() {
    // A key serves several places at once: the branches of applyItem, the unlock setting, the
    // picture's file name and the label to translate. Renaming one means changing them all.
    static const char* const kItems[][2] = {
        {"fireball", "Fires at a random enemy, deals heavy damage."},
        {"books", "Books around the character."},
        {"speed", "Character moves 8% faster.."},
        {"magnet", "Character picks up items from further away."},
        {"recovery", "Character recovers 1.0 HP per second.."},
        {"knifes", "Fires Quickly in the faced direction."},
        {"weaponSpeed", "Increases weapon speed effects by 9%."},
        {"shields", "Shields from damage while active."},
        {"screaming", "Damages nearby enemies."},
    };
    itemsDictionary.clear();
    for (const auto& [key, description] : kItems)
        itemsDictionary.push_back(
            {key, {"0", Main::getLangLabel(description), Main::getLangLabel(key), "background", key, ""}});
}

} // namespace talune
