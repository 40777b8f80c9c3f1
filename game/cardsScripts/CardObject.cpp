/*
 * Runs the turning of one memory card, frame by frame, and settles a pair when its second card has
 * finished turning. An empty card_status means the card is narrowing, "goOpen" that it is
 * widening; cardBusy starts the turn and finishTurn ends it.
 */
#include "game/cardsScripts/CardObject.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr double kTurnBackDelaySeconds = 0.4;

} // namespace

void CardObject::start() { aRect = &node(); }

void CardObject::update() {
    if (!cardBusy || card_realy_status == "win") return;
    // Whole units only: a width of 103 gives a step of 20, so the card narrows to -17 in six
    // frames and needs six more to return to 103.
    const float step = static_cast<float>(static_cast<int>(card_width / 5));
    if (aRect->size.x > 0 && card_status.empty()) {
        aRect->size.x -= step;
    } else {
        if (card_status.empty()) {
            swapPicture();
            card_status = "goOpen";
        }
        // Narrowed and widened by the same step, the card comes back to its very width.
        aRect->size.x = std::min(aRect->size.x + step, card_width);
        if (aRect->size.x >= card_width) finishTurn();
    }
    borderCardObject->size = aRect->size;
}

void CardObject::swapPicture() {
    const std::string face = "drawable/" + card_image_name;
    // The direction of the turn comes from the picture now shown, so the same turn opens a card
    // and closes it.
    if (card_image->spritePath() == face) {
        card_image->setSprite("drawable/" + card_cover_name);
        card_realy_status = "close";
    } else {
        card_image->setSprite(face);
        card_realy_status = "open";
    }
}

void CardObject::finishTurn() {
    cardBusy = false;
    card_status.clear();
    if (cardSync.empty()) return;
    const CardObject* partner = cardNamed(cardSync);
    if (partner && partner->card_image_name == card_image_name) {
        // Only the second card becomes "win"; its partner stays "open", which refuses clicks as
        // well.
        card_realy_status = "win";
        Main::PlayClick("raw/iscorrect");
        cardSync.clear();
    } else {
        invoke(&CardObject::resetTwoCard, kTurnBackDelaySeconds);
    }
}

void CardObject::resetTwoCard() {
    if (cardSync.empty()) return;
    cardBusy = true;
    if (CardObject* partner = cardNamed(cardSync)) partner->cardBusy = true;
    // Cleared before the cards turn back, or the end of that turn would check the pair again.
    cardSync.clear();
}

// The cards of a board are the children of one node, each under its own name.
CardObject* CardObject::cardNamed(const std::string& name) const {
    const engine::Node* board = node().parent();
    const engine::Node* card = board ? board->childNamed(name) : nullptr;
    return card ? card->getComponent<CardObject>() : nullptr;
}

} // namespace talune
