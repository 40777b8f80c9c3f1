/*
 * Builds and runs one level of the memory board. start() measures the layer, picks the board's
 * shape, deals the faces and creates the cards, in that order because each step uses the results
 * of the one before. Clicks then go through FooOnClick, which groups cards into pairs and counts
 * matches, while each CardObject does its own turning and checking. The last match starts two
 * timed steps that store the progress and replace the board with the map.
 */
#include "game/cardsScripts/CardPlayScreen_Script.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/cardsScripts/CardBoardRules.h"
#include "game/cardsScripts/CardObject.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {
namespace {

constexpr int kFirstLevelWithAdvertLoad = 3;
constexpr int kFirstLevelWithAdvertShow = 5;
constexpr double kWinDelaySeconds = 0.2;
constexpr double kLeaveDelaySeconds = 0.4;

engine::SettingsStore& settings() { return *engine::platform().settings; }

// For nodes made by createCard only: the component is dereferenced without a check.
CardObject& cardObjectOf(const engine::Node& card) { return *card.getComponent<CardObject>(); }

} // namespace

void openCardBoard(int level) {
    engine::Node& screen = engine::Node::create("CardPlayScreen");
    Main::CardPlayScreen_Object = screen.ref();
    auto& board = screen.addComponent<CardPlayScreen_Script>();
    // The level must be set before startNewCardGame, which reads it at once, and before start(),
    // which shapes the board by it.
    board.gameLevel = level;
    board.startNewCardGame();
}

void CardPlayScreen_Script::startNewCardGame() {
    if (gameLevel >= kFirstLevelWithAdvertLoad) Main::LoadLoadInterstitialAd("cardMode");
}

void CardPlayScreen_Script::start() {
    takeLayer();
    cardsObjectsArray.clear();
    // The shape depends on the height to width ratio, so takeLayer has to run first.
    const BoardShape shape = boardShapeFor(gameLevel, canvasHeight / canvasWidth);
    cardCount = shape.cardCount;
    cardPerRow = shape.cardPerRow;
    const std::vector<std::string> faces = dealBoard(cardCount);
    card_imgCoverName = coverNameFor(gameLevel);
    createCards(faces);
    reportMilestone();
    ControlPanel_Script::attachTo(node()).CreateControlPanel_HomeButtons();
}

void CardPlayScreen_Script::takeLayer() {
    auto& layer = node().addComponent<engine::ui::UILayer>();
    // Comes before the sizes are read, because it can change them.
    layer.squareIfLandscape();
    canvasHeight = layer.height();
    canvasWidth = layer.width();
}

void CardPlayScreen_Script::createCards(const std::vector<std::string>& faces) {
    const BoardGrid grid = boardGridFor({cardCount, cardPerRow}, canvasWidth, canvasHeight);
    // dealBoard must supply at least cardCount faces, as they are taken by index.
    for (int k = 0; k < cardCount; ++k) createCard(k, faces[static_cast<std::size_t>(k)], grid);
    createTitle(grid.cardHeight);
}

void CardPlayScreen_Script::createCard(int index, const std::string& face, const BoardGrid& grid) {
    const float width = grid.cardWidth, height = grid.cardHeight;
    engine::Node& card = engine::Node::create("card" + std::to_string(index), &node());
    auto& object = card.addComponent<CardObject>();
    // The array does not own the cards; they are children of the screen's node and go when it is
    // destroyed.
    cardsObjectsArray.push_back(&card);
    object.aRect = &card;
    card.addComponent<engine::ui::Button>();
    object.card_image_name = face;
    object.card_cover_name = card_imgCoverName;
    object.card_image = &card.addComponent<engine::ui::Image>();
    object.card_image->setSprite("drawable/" + card_imgCoverName);
    card.size = {width, height};
    const engine::Vec2 centre = grid.centreOf(index);
    card.localPosition = {centre.x, centre.y, 0};
    // The full width is what CardObject takes its step from and widens back to, so it must match
    // the size just set.
    object.card_width = card.size.x;

    // The frame's border keeps one size on screen whatever the display's density.
    engine::Node& frame = engine::Node::create("cardFrame", &card);
    frame.size = {width, height};
    auto& frameImage = frame.addComponent<engine::ui::Image>();
    frameImage.setSprite("shapes/white4-border-card");
    frameImage.type = engine::ui::ImageType::Sliced;
    // A display of 96 dpi gives 40, a denser one less.
    frameImage.pixelsPerUnitMultiplier = 96 / Main::displayDpi() * 40;
    object.borderCardObject = &frame;

    // The handler keeps the card's address, not its name, so it relies on the node staying in
    // place while its button lives.
    card.getComponent<engine::ui::Button>()->onClick.add([this, &card] { FooOnClick(&card); });
}

// Arabic and Persian read the title from the right: the level number comes first.
void CardPlayScreen_Script::createTitle(float cardHeight) {
    engine::Node& title = engine::Node::create("myText", &node());
    title.size = {canvasWidth, canvasHeight * 0.5f - cardHeight};
    // The text is centred in a box whose middle lies a third of its height below the screen's top
    // edge. With a height of 1200 and cards 200 high, the box is 400 high and its centre is at
    // about 467, measured from the middle of the screen.
    title.localPosition = {0, canvasHeight * 0.5f - title.size.y / 3, 0};
    auto& text = title.addComponent<engine::ui::Text>();
    text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    text.color = {1, 1, 1, 1};
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.fontSize = static_cast<int>(canvasWidth / 12 * Main::aFontSize);
    const std::string level = std::to_string(gameLevel);
    const std::string language = Main::storedLanguage();
    text.text = language == "arabic" || language == "persian" ? " ((" + level + ")) : " + Main::getLangLabel("LEVEL")
                                                              : Main::getLangLabel("LEVEL") + " : ((" + level + ")) ";
}

void CardPlayScreen_Script::reportMilestone() const {
    const std::string event = "card_" + std::to_string(gameLevel);
    // The stored flag makes each milestone level report once, however often it is replayed. It is
    // saved before the event is sent.
    if (!isMilestoneLevel(gameLevel) || settings().getInt(event) == 1) return;
    settings().setInt(event, 1);
    settings().save();
    Main::AnalyticsEventSet(event);
}

// A card already chosen, open or turning takes no click. A new pair may begin while the
// last one still turns or waits to turn back: each pair is settled by its own second card.
void CardPlayScreen_Script::FooOnClick(engine::Node* clickedCardObject) {
    engine::Node& card = *clickedCardObject;
    CardObject& object = cardObjectOf(card);
    if (card.name == firstCardName || object.card_realy_status == "win" || object.card_realy_status == "open" ||
        object.cardBusy)
        return;
    Main::PlayClick("raw/opencard2");
    if (firstCardName.empty()) {
        firstCardName = card.name;
    } else {
        secondCardName = card.name;
        // The pair is copied so that the choosing names can be emptied below for the next pair.
        // Clicking "card3" and then "card8" leaves those two names here, and changeScreen writes
        // "card3" into the cardSync of "card8".
        firstCardNameWait = firstCardName;
        secondCardNameWait = card.name;
        changeScreen();
        const engine::Node* first = cardNamed(firstCardNameWait);
        // This is the same comparison CardObject::finishTurn makes later, and the two must agree:
        // this one counts the match, that one settles what the player sees.
        if (first && cardObjectOf(*first).card_image_name == object.card_image_name) {
            correctCard += 2;
            // Matches are counted at the click, before the second card has turned. On a board of
            // 10 cards the fifth match reaches 10 and starts the win delay.
            if (correctCard >= cardCount) invoke(&CardPlayScreen_Script::changeScreenCorrect, kWinDelaySeconds);
        }
        firstCardName.clear();
        secondCardName.clear();
    }
    // Both cards of a pair start turning here. For the second one, cardSync is already set, so its
    // partner is known when the turn ends.
    object.cardBusy = true;
}

void CardPlayScreen_Script::changeScreen() {
    // Only the second card learns its partner, so a pair is checked once and not from both sides.
    if (engine::Node* second = cardNamed(secondCardNameWait)) cardObjectOf(*second).cardSync = firstCardNameWait;
}

// Replaying an older level leaves the progress where it is.
void CardPlayScreen_Script::changeScreenCorrect() {
    // Winning level 7 with 6 stored makes it 7, which is also the index of the next card on the
    // map. Winning level 3 with 6 stored changes nothing.
    if (gameLevel >= settings().getInt("gameLevel")) {
        settings().setInt("gameLevel", gameLevel);
        settings().save();
    }
    invoke(&CardPlayScreen_Script::changeScreen2, kLeaveDelaySeconds);
    Main::PlayClick("raw/isfinish");
    if (gameLevel >= kFirstLevelWithAdvertShow) Main::ShowShowInterstitialAd();
}

void CardPlayScreen_Script::changeScreen2() {
    // The board is finished from here on, so nothing after this may use its members.
    node().destroy();
    openCardMap();
}

engine::Node* CardPlayScreen_Script::cardNamed(const std::string& name) const {
    // An unknown name gives nullptr, which the callers test for.
    for (engine::Node* card : cardsObjectsArray)
        if (card->name == name) return card;
    return nullptr;
}

} // namespace talune
