#include <string>

#include "engine/core/Node.h"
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
    if (!networkAllows(cardNumberOf(card))) {
        popupPhotoShow("shapes/no_internet_connection");
        return;
    }
    chooseCard(card);
    // On the layer the card is no longer clipped by the content's mask while it swells.
    card.setParent(&theMain->node(), true);
    invoke(&MainCardPlayScreen_Script::changeScreen, kLeaveDelaySeconds);
}

void MainCardPlayScreen_Script::openBossFight(engine::Node& card) {
    const FightSettings fight = parseCardFightRecord(card.getComponent<TaluneObject>()->imgPath, cardNumberOf(card));
    chooseCard(card);
    invoke(&MainCardPlayScreen_Script::changeScreenToFighting, kLeaveDelaySeconds);
    openFightScreen(fight);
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

} // namespace talune
