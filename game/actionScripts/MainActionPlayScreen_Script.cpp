/*
 * Builds the action mode's level map and leads from it into a play. The constructor hands the look
 * to LevelMapScreen, and start gives buildMap two callbacks, one that dresses weapon cards and one
 * that handles clicks. A click ends either in a picture popup or, after a short delay, in
 * changeScreen, which replaces the map with the chosen level. Progress and unlocks are kept in the
 * settings store.
 */
#include "game/actionScripts/MainActionPlayScreen_Script.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"
#include "game/actionScripts/ActionUnlocks.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

constexpr float kDimmedAlpha = 0.2f;  // weapons not reached yet
constexpr double kLeaveDelaySeconds = 0.15;

engine::SettingsStore& settings() { return *engine::platform().settings; }

LevelMapLook actionMapLook() {
    return {.progressKey = "actionGameLevel",
            .scrollOffsetKey = "aViewport2",
            .title = "Action Mode",
            .doneBackground = "drawable/actionbackground1",
            .currentBackground = "drawable/actionbackground2",
            .lockedBackground = "drawable/actionbackground3",
            .numberColor = {0, 0, 0, 1},
            .numberPosition = {0, 10, 0},
            .endMarker = "drawable/jail"};
}

} // namespace

void openActionMap() {
    engine::Node& screen = engine::Node::create("MainActionPlayScreen");
    Main::MainActionPlayScreen_Object = screen.ref();
    screen.addComponent<MainActionPlayScreen_Script>();
}

MainActionPlayScreen_Script::MainActionPlayScreen_Script() : LevelMapScreen(actionMapLook()) {}

void MainActionPlayScreen_Script::start() {
    buildMap(
        [this](engine::Node& card, int index) {
            // Cards without a weapon get a null pointer here and stay as buildMap made them.
            if (const std::string* weapon = weaponCardAt(index)) applyWeapon(card, index, *weapon);
        },
        [this](engine::Node& card) { FooOnClick(&card); });
    ControlPanel_Script::attachTo(node()).CreateControlPanel_HomeButtons();
}

// Reaching a weapon's card unlocks it, again on every visit; the current one is passed at
// once. The store is saved for every weapon card, reached or not.
void MainActionPlayScreen_Script::applyWeapon(engine::Node& card, int index, const std::string& weapon) {
    // Indices count from 0 and levels from 1. For index 4 the number is 5: a stored level of 4
    // unlocks the weapon and moves progress on to 5, while a stored level of 3 does neither and
    // leaves the picture dimmed below.
    const int number = index + 1;
    if (storedLevel() + 1 >= number) settings().setInt(actionUnlockKey(weapon), kActionUnlockMark);
    if (storedLevel() + 1 == number) settings().setInt("actionGameLevel", number);
    settings().save();
    const std::string picture = "drawable/actionGame/weapons/" + weapon;
    // The card must already carry a TaluneObject, as the result is used without a check.
    card.getComponent<TaluneObject>()->imgPath = picture;
    auto& image = showPicture(card, picture);
    if (storedLevel() < index) image.color.a = kDimmedAlpha;
}

void MainActionPlayScreen_Script::FooOnClick(engine::Node* clickedCardObject) {
    engine::Node& card = *clickedCardObject;
    if (!takesClick(card)) return;
    // A true result starts the timed change to the level; a picture goes to the popup through the
    // callback instead.
    if (showPictureOrChooseLevel(card, [this](const std::string& picture) { popupPhotoShow(picture); }))
        invoke(&MainActionPlayScreen_Script::changeScreen, kLeaveDelaySeconds);
}

// The weapon (or the missing network) at half size in a frame, over a dark veil.
void MainActionPlayScreen_Script::popupPhotoShow(const std::string& photoPath) {
    engine::Node& veil = showPopupShade("popupPhotoBackground", 0.8f);
    addPopupPicture(veil, "popupPhotoBackground2", "drawable/weapon");
    addPopupPicture(veil, "popupPhoto", photoPath).localScale = {0.5f, 0.5f, 0};
}

void MainActionPlayScreen_Script::changeScreen() {
    // The number is read from the chosen card while the map still stands, before its node is
    // destroyed.
    const int level = cardNumberOf(*levelButtonObject);
    node().destroy();
    openActionPlay(level);
}

} // namespace talune
