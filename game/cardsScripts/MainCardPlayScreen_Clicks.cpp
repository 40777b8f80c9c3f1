#include <string>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"
#include "game/cardsScripts/CardFightRecord.h"
#include "game/cardsScripts/MainCardPlayScreen_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

constexpr double kLeaveDelaySeconds = 0.15;
// Levels up to this one play offline; the later ones need the network.
constexpr int kLastOfflineLevel = 10;

engine::SettingsStore& settings() { return *engine::platform().settings; }

// The number on a card: its name without "card".
int cardNumberOf(const engine::Node& card) {
    std::string digits = card.name;
    for (auto at = digits.find("card"); at != std::string::npos; at = digits.find("card")) digits.erase(at, 4);
    return Main::SetInte(digits);
}

void reportOnceAndSave(const std::string& event) {
    if (settings().getInt(event) == 1) return;
    Main::sendOneTimeEvent(event);
    settings().save();
}

} // namespace

void MainCardPlayScreen_Script::FooOnClick(engine::Node* clickedCardObject) {
    rememberScrollOffset();
    engine::Node& card = *clickedCardObject;
    if (card.name.find("xxx") != std::string::npos) {
        Main::PlayClick("raw/islocked");
        return;
    }
    const std::string& content = card.getComponent<TaluneObject>()->imgPath;
    if (isCardFightRecord(content)) {
        openBossFight(card);
        return;
    }
    if (content.find("drawable") != std::string::npos) {
        popupPhotoShow(content);
        return;
    }
    if (!mayOpenLevel(cardNumberOf(card))) return;
    chooseCard(card);
    // On the layer the card is no longer clipped by the content's mask while it swells.
    card.setParent(&theMain->node(), true);
    invoke(&MainCardPlayScreen_Script::changeScreen, kLeaveDelaySeconds);
}

// The map reopens at the deepest position at which any card was ever clicked.
void MainCardPlayScreen_Script::rememberScrollOffset() {
    const float offset = aViewport->localPosition.y - (canvasHeight - contentHeight_) * 0.5f;
    if (offset > settings().getFloat("aViewport")) {
        settings().setFloat("aViewport", offset);
        settings().save();
    }
}

void MainCardPlayScreen_Script::openBossFight(engine::Node& card) {
    const FightSettings fight = parseCardFightRecord(card.getComponent<TaluneObject>()->imgPath, cardNumberOf(card));
    chooseCard(card);
    invoke(&MainCardPlayScreen_Script::changeScreenToFighting, kLeaveDelaySeconds);
    openFightScreen(fight);
}

// Without the network a later level shows why it does not open. Each of the two events
// goes out once per device: the first later level clicked offline ("network_reachable")
// and the first clicked online ("network_not_reachable").
bool MainCardPlayScreen_Script::mayOpenLevel(int level) {
    if (level <= kLastOfflineLevel) return true;
    if (!engine::platform().device->networkReachable()) {
        reportOnceAndSave("network_reachable");
        popupPhotoShow("shapes/no_internet_connection");
        return false;
    }
    reportOnceAndSave("network_not_reachable");
    return true;
}

// Only the chosen card stays; it takes no more clicks, so a second tap cannot open the
// level or the fight twice.
void MainCardPlayScreen_Script::chooseCard(engine::Node& card) {
    Main::PlayClick("raw/cardnewgame");
    levelButtonObject = card.ref();
    card.getComponent<engine::ui::Button>()->interactable = false;
    for (const auto& child : aViewport->children())
        if (child.get() != &card) child->destroy();
}

void MainCardPlayScreen_Script::popupPhotoShow(const std::string& photoPath) {
    Main::PlayClick("raw/opencard2");
    const float w = canvasWidth, h = canvasHeight;
    // The shade covers the whole screen and so catches the presses meant for the map.
    engine::Node& shade = engine::Node::create("waitingAnimationBackground", &theMain->node());
    shade.size = {w, h};
    shade.addComponent<engine::ui::Image>().color = {0, 0, 0, 0.3f};
    popupPhotoBackground = shade.ref();

    engine::Node& photo = engine::Node::create("waitingAnimationImage", &shade);
    photo.size = {w - 50, h};
    auto& image = photo.addComponent<engine::ui::Image>();
    image.setSprite(photoPath);
    image.preserveAspect = true;
}

void MainCardPlayScreen_Script::changeScreen() {
    const int level = cardNumberOf(*levelButtonObject);
    node().destroy();
    openCardBoard(level);
}

void MainCardPlayScreen_Script::changeScreenToFighting() { node().destroy(); }

void MainCardPlayScreen_Script::update() {
    if (engine::Node* chosen = levelButtonObject.get()) {
        const float growth = static_cast<float>(static_cast<int>(cardWidth * 0.5f));
        chosen->size = chosen->size + engine::Vec2{growth, growth};
    }
    if (engine::input().pointerHeld()) {
        if (engine::Node* popup = popupPhotoBackground.get()) popup->destroy();
    }
}

} // namespace talune
