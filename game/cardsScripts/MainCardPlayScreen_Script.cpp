/*
 * Opens the card level map and dresses its photo and boss cards. start hands buildMap one callback
 * that fits out a card by its index and one that passes its click to FooOnClick. Special cards
 * leave their content in the TaluneObject's imgPath, which the click handler reads later. The
 * stored level, compared with a card's index, decides how the card looks.
 */
#include "game/cardsScripts/MainCardPlayScreen_Script.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/cardsScripts/CardMapCards.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

constexpr float kDimmedAlpha = 0.2f;  // photos and bosses not reached yet
constexpr float kBeatenBossAlpha = 0.7f;

LevelMapLook cardMapLook() {
    return {.progressKey = "gameLevel",
            .scrollOffsetKey = "aViewport",
            .title = "Memory Game",
            .doneBackground = "drawable/cardbackground1",
            .currentBackground = "drawable/cardbackground2",
            .lockedBackground = "drawable/cardbackground3",
            .numberColor = {1, 1, 1, 1},
            .numberPosition = {0, 0, 0},
            .endMarker = "drawable/jail2"};
}

} // namespace

void openCardMap() {
    engine::Node& screen = engine::Node::create("MainCardPlayScreen");
    // Registered before the behaviour is added, so the reference is already set when start builds
    // the map.
    Main::MainCardPlayScreen_Object = screen.ref();
    screen.addComponent<MainCardPlayScreen_Script>();
}

MainCardPlayScreen_Script::MainCardPlayScreen_Script() : LevelMapScreen(cardMapLook()) {}

void MainCardPlayScreen_Script::start() {
    buildMap([this](engine::Node& card, int index) { applySpecial(card, index); },
             [this](engine::Node& card) { FooOnClick(&card); });
    ControlPanel_Script::attachTo(node()).CreateControlPanel_HomeButtons();
}

void MainCardPlayScreen_Script::applySpecial(engine::Node& card, int index) {
    const SpecialCard* special = specialCardAt(index);
    // An index without a special card is left as it is.
    if (!special) return;
    if (special->kind == SpecialCardKind::Photo) applyPhoto(card, index, special->imgPath);
    else applyBoss(card, index, special->sprite, special->imgPath);
}

// A photo is earned by reaching it: the current card, when it is a photo, is passed at once.
void MainCardPlayScreen_Script::applyPhoto(engine::Node& card, int index, const std::string& photoPath) {
    // With a stored level of 7, the photo at index 7 stores 8; without this the player would stay
    // on a card that has no board to win.
    if (storedLevel() == index) engine::platform().settings->setInt("gameLevel", index + 1);
    card.getComponent<TaluneObject>()->imgPath = photoPath;
    auto& image = showPicture(card, photoPath);
    if (storedLevel() < index) image.color.a = kDimmedAlpha;
}

// A boss not reached yet is dimmed; a beaten one is marked with blood and takes no clicks.
void MainCardPlayScreen_Script::applyBoss(engine::Node& card, int index, const std::string& sprite,
                                          const std::string& record) {
    // Unlike a photo, a boss shows one thing and carries another: the sprite is drawn, while
    // imgPath holds the fight record for openBossFight to parse.
    auto& image = showPicture(card, sprite);
    card.getComponent<TaluneObject>()->imgPath = record;
    const int level = storedLevel();
    if (level < index) image.color.a = kDimmedAlpha;
    // At level 12 the boss at index 12 meets neither test and stays bright and open to a fight,
    // one at 13 is dimmed, and one at 11 gets the mark.
    if (level > index) {
        card.name += "xxx";
        // The mark covers the card, fitted into it.
        engine::Node& blood = engine::Node::create("xBossBlood2", &card);
        blood.size = card.size;
        auto& bloodImage = blood.addComponent<engine::ui::Image>();
        bloodImage.setSprite("drawable/cardsgame/xBossBlood2");
        bloodImage.preserveAspect = true;
        // Partly transparent, so the boss still shows through the mark.
        bloodImage.color.a = kBeatenBossAlpha;
    }
}

} // namespace talune
