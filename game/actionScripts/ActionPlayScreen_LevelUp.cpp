/*
 * A level-up pauses the play and offers up to three items as clickable rows.
 * selectWeaponsViewFunction draws the keys and buildOptionRow makes a node named after each; a
 * click brings that name back through viewObjectClicked to applyItem, which counts the pick and
 * strengthens the heroine or her weapons. The pick counts live in itemsDictionary, so the next
 * view shows the raised level.
 */
#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextShaper.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/TapTarget.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionUnlocks.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/ClickableGameObject.h"
#include "game/actionScripts/FireballObject.h"
#include "game/actionScripts/KnifeObject.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/actionScripts/booksroundObject.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

using engine::world::TextAnchor;

// From level 5 on, every tenth view requests an advert to be shown and the others request one to
// be loaded: view 9 loads, view 10 shows, view 11 loads.
constexpr int kAdvertEveryViews = 10;
constexpr int kFirstAdvertLevel = 5;
const engine::Color kNewItemColor{1, 0.92156863f, 0.015686275f, 1};
// Where a row's texts may reach in its own units: inside the rim of its picture, which is
// 8.2 by 2.3 units with a rounded rim 0.1 thick.
constexpr float kRowTextRight = 3.95f;
// The name has 2 + 2.86 - 0.1 = 4.76 units before the level text begins, and the level text has
// 3.95 - 2 = 1.95 units up to the rim.
constexpr float kNameX = -2.86f, kLevelX = 2, kDescriptionX = -4.02f;
constexpr float kTextGap = 0.1f;
// Below the name, down to the rim's lower edge.
constexpr float kDescriptionTop = 0.06f, kDescriptionBottom = -1.0f;

// The pointer leads into the table's own storage, so it must not be kept across a refill of the
// table. An unknown key gives null.
ActionItemFields* itemFields(const std::string& key) {
    auto& table = ActionPlayScreen_Script::itemsDictionary;
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& item) { return item.first == key; });
    return found == table.end() ? nullptr : &found->second;
}

// "level: " and the number: a right-to-left label arrives in display form, so the number,
// which ends the text when read, stands on its left, in the digits the label uses.
std::string itemLevelCaption(int level) {
    const std::string number = std::to_string(level);
    const std::string label = Main::getLangLabel("level: ");
    if (Main::aLangDetecter != "arabic" && Main::aLangDetecter != "persian") return label + number;
    return engine::shapeForDisplay(number, {.keepDiacritics = false, .hindiDigits = true}) + label;
}

engine::Node& textNode(engine::Node& parent, const std::string& name, engine::Vec3 position) {
    engine::Node& node = engine::Node::create(name, &parent);
    node.localPosition = position;
    return node;
}

} // namespace

void ActionPlayScreen_Script::selectWeaponsViewFunction() {
    // One view at a time: a second request while a view or the end screen stands is dropped, which
    // also keeps the counter and the advert requests from moving.
    if (endScreenViewGameObject || selectWeaponsViewBackground) return;
    auto& background = addWorldSprite(actionCameraNode(), "selectWeaponsViewBackground",
                                      "drawable/actionGame/menu/selectWeaponsViewBackground1", {0, 0, 0.5f},
                                      {2, 2, 0}, -55);
    engine::Node& view = background.node();
    selectWeaponsViewBackground = view.ref();
    engine::Node& title = textNode(view, "viewTitleGameObject", {0, 4.54f, 0});
    fitTitle(addActionText(title, Main::getLangLabel("LEVEL UP !!"), 15, TextAnchor::MiddleCenter));
    if (auto* sounds = audioSourceAction4.get())
        sounds->playOneShot(engine::audio().clip("drawable/actionGame/mp3/open_treasure"), 0.5f);

    // The first choice of a play is always one of the three weapons.
    std::vector<std::string> candidates;
    // The unlock filter below applies to these three as well, so a player who has unlocked neither
    // books nor knifes gets a first view with the fireball alone.
    if (showSelectWeaponsTime == 0) candidates = {"fireball", "books", "knifes"};
    else
        for (const auto& item : itemsDictionary) candidates.push_back(item.first);
    const bool everyItem = testingMode;
    // The fireball passes without an unlock and is among the candidates in both cases, so a view
    // has at least one row. With fewer than three unlocked items it simply has fewer rows; the
    // testing mode lets every item through.
    const auto rows = offeredItems(
        candidates,
        [everyItem](const std::string& key) {
            return key == "fireball" || everyItem ||
                   engine::platform().settings->getInt(actionUnlockKey(key)) == kActionUnlockMark;
        },
        [](int count) { return engine::randomRange(0, count); });
    for (std::size_t j = 0; j < rows.size(); ++j) buildOptionRow(view, rows[j], static_cast<int>(j));

    // Held until a row is clicked or Return is pressed; both are handled in the frame step, which
    // goes on running during a pause.
    isGamePause = true;
    const int views = ++showSelectWeaponsTime;
    // Only a request is raised here, and the frame step acts on it in a later frame.
    if (actionGameLevel >= kFirstAdvertLevel && !testingMode) {
        if (views % kAdvertEveryViews == 0) showAdsWindow = true;
        else loadAdsWindow = true;
    }
}

void ActionPlayScreen_Script::buildOptionRow(engine::Node& view, const std::string& key, int row) {
    // Dereferenced without a check, so the key must be in the table. Both candidate lists hold
    // only keys that fillItemTable puts there; a new weapon in the first-choice list needs an
    // entry there too.
    const ActionItemFields& item = *itemFields(key);
    // The node carries the item key as its name, which is how a click tells applyItem what was
    // picked. The rows stand at y 2.1, -0.43 and -2.96.
    auto& rowSprite = addWorldSprite(view, key, "drawable/actionGame/menu/selectWeaponsView2",
                                     {0.05f, 2.1f - 2.53f * static_cast<float>(row), 0}, {0.95f, 1, 0}, -54);
    engine::Node& option = rowSprite.node();
    option.addComponent<engine::world::BoxCollider>(engine::Vec2{8.4f, 2.5f});
    option.addComponent<ClickableGameObject>();
    option.addComponent<engine::world::TapTarget>();

    addWorldSprite(option, "photo", "drawable/actionGame/weapons/" + key, {-3.6f, 0.58f, 2}, {1, 1, 0}, 0);
    shrinkToWidth(addActionText(textNode(option, "weaponNameGameObject", {kNameX, 0.56f, 0}), item[2], 8,
                                TextAnchor::MiddleLeft),
                  kLevelX - kNameX - kTextGap);
    // The level shown is the one this pick would bring: a stored "0" gives 1 and reads as new, a
    // stored "2" gives level 3.
    const int level = Main::SetInte(item[0]) + 1;
    auto& levelText = addActionText(textNode(option, "levelTextGameObject", {kLevelX, 0.56f, 0}),
                                    level == 1 ? Main::getLangLabel("New !!") : itemLevelCaption(level),
                                    6, TextAnchor::MiddleLeft);
    shrinkToWidth(levelText, kRowTextRight - kLevelX);
    if (level == 1) levelText.color = kNewItemColor;
    // A description too long for one line goes on in more, in the room below the name; the
    // renderer, which knows the font, shrinks it only where the lines would not fit.
    engine::Node& description = textNode(option, "weaponDesGameObject", {kDescriptionX, kDescriptionTop, 0});
    auto& text = addActionText(description, item[1], 5.5f, TextAnchor::UpperLeft);
    // The box is 3.95 + 4.02 = 7.97 units wide and 0.06 + 1.0 = 1.06 high, measured from the
    // text's upper left corner.
    text.fitBox = {kRowTextRight - kDescriptionX, kDescriptionTop - kDescriptionBottom};
}

// Counts the pick, then applies its effect. The effects add up over a play, so picking the same
// item twice gives its step twice.
void ActionPlayScreen_Script::applyItem(const std::string& key) {
    ActionItemFields* item = itemFields(key);
    // The key is the name of whatever node was clicked, so a name that is no item is ignored.
    if (!item) return;
    (*item)[0] = std::to_string(Main::SetInte((*item)[0]) + 1);
    // These references can be empty, so each branch checks the one it needs; the pick is counted
    // even when its effect finds no object.
    FireballObject* fireballs = fireBallSpace.get();
    KnifeObject* knives = knifesSpace.get();
    booksroundObject* books = booksroundSpace.get();
    TaluneScript* talune = taluneSpace.get();
    if (key == "fireball" && fireballs) {
        fireballs->ballPushCount += 1;
        fireballs->refreshList();
    } else if (key == "books" && books) {
        books->booksRoundCount += 1;
        books->refreshList();
    } else if (key == "speed") {
        // Starting from 0.12 units per frame, two picks give 0.15.
        taluneSpeed += 0.015f;
    } else if (key == "magnet" && talune) {
        talune->collectCoinsDistence += 0.3f;
    } else if (key == "recovery" && talune) {
        // clockTick adds this amount once per unpaused second, up to TaluneHealthMax.
        talune->TaluneHealthPerSecond += 3;
    } else if (key == "knifes" && knives) {
        knives->ballPushCount += 1;
        knives->refreshList();
    } else if (key == "weaponSpeed") {
        // One pick reaches all three weapons, each with a step in its own scale.
        if (fireballs) fireballs->weaponSpeed += 0.02f;
        if (knives) knives->weaponSpeed += 0.03f;
        if (books) books->weaponSpeed += 0.2f;
    } else if (key == "shields") {
        // Shield and screaming strength are static fields of the play, so they are raised even
        // without a heroine; she is then told to bring her items up to date.
        taluneShield += 0.2f;
        if (talune) talune->updateTaluneItems();
    } else if (key == "screaming") {
        taluneScreaming += 0.2f;
        if (talune) talune->updateTaluneItems();
    }
}

} // namespace talune
