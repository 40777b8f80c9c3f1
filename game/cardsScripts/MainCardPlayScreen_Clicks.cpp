/*
 * Routes a click on a map card by what the card carries: a fight record opens a fight, and other
 * content goes to showPictureOrChooseLevel, whose true result leads to a board. Both ways out end
 * in a delayed call that destroys the map node.
 */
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
    engine::Node& card = *clickedCardObject;
    if (!takesClick(card)) return;
    const std::string& content = card.getComponent<TaluneObject>()->imgPath;
    // Photo cards keep a picture path in the same imgPath field, so the record test has to come
    // before the text is used as a picture.
    if (isCardFightRecord(content)) {
        openBossFight(card);
        return;
    }
    if (showPictureOrChooseLevel(card, [this](const std::string& picture) { popupPhotoShow(picture); }))
        invoke(&MainCardPlayScreen_Script::changeScreen, kLeaveDelaySeconds);
}

void MainCardPlayScreen_Script::openBossFight(engine::Node& card) {
    const FightSettings fight = parseCardFightRecord(card.getComponent<TaluneObject>()->imgPath, cardNumberOf(card));
    chooseCard(card);
    // The map goes 0.15 s later, when openFightScreen below has already put the fight up.
    invoke(&MainCardPlayScreen_Script::changeScreenToFighting, kLeaveDelaySeconds);
    openFightScreen(fight);
}

void MainCardPlayScreen_Script::popupPhotoShow(const std::string& photoPath) {
    addPopupPicture(showPopupShade("waitingAnimationBackground", 0.3f), "waitingAnimationImage", photoPath);
}

void MainCardPlayScreen_Script::changeScreen() {
    // Taken before the map is destroyed, because the board opened afterwards needs the level.
    const int level = cardNumberOf(*levelButtonObject);
    node().destroy();
    openCardBoard(level);
}

void MainCardPlayScreen_Script::changeScreenToFighting() { node().destroy(); }

} // namespace talune
