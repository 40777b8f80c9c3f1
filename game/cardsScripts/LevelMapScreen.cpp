/*
 * Builds the scrolling grid of level cards and handles what the card maps have in common: locking,
 * scroll memory, network checks, popups and leaving. buildMap lays everything out from the stored
 * progress and lets the derived map decorate cards and receive clicks. A click is meant to pass
 * through takesClick first and then chooseLevel or showPictureOrChooseLevel. Those only record the
 * chosen card or the open popup, and update() animates or closes it in later frames.
 */
#include "game/cardsScripts/LevelMapScreen.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/cardsScripts/CardMapCards.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

constexpr int kCardsPerRow = 5;
constexpr float kCardHeightShare = 0.9f;  // of the card's width
// Levels up to this one play offline; the later ones need the network.
constexpr int kLastOfflineLevel = 10;
const engine::Color kLockedLabelColor{0.5f, 0.5f, 0.5f, 1};

engine::SettingsStore& settings() { return *engine::platform().settings; }

// Leaves the text itself to the caller, which sets it through the returned reference.
engine::ui::Text& addCentredText(engine::Node& node, const std::string& fontPath, int fontSize) {
    auto& text = node.addComponent<engine::ui::Text>();
    text.fontPath = fontPath;
    text.fontSize = fontSize;
    text.color = {1, 1, 1, 1};
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    return text;
}

} // namespace

int LevelMapScreen::storedLevel() const { return settings().getInt(look_.progressKey); }

void LevelMapScreen::buildMap(const std::function<void(engine::Node& card, int index)>& decorate,
                              const std::function<void(engine::Node& card)>& clicked) {
    takeLayer();
    cardCount = mapCardCount(storedLevel());
    // The scroll view takes its height from cardWidth and cardCount, and the title and cards
    // become children of the content it creates, so these steps cannot change places.
    cardWidth = canvasWidth / kCardsPerRow;
    createScrollView();
    createTitle();
    for (int i = 0; i < cardCount; ++i) {
        engine::Node& card = createCard(i);
        // Runs after createCard has applied the progress, so a special picture replaces the level
        // background and not the other way round.
        decorate(card, i);
        if (i == cardCount - 1) {
            // Comes after decorate, so the end marker wins on the last card whatever decorate did
            // to it.
            card.getComponent<engine::ui::Image>()->setSprite(look_.endMarker);
            card.childNamed("myText")->getComponent<engine::ui::Text>()->text.clear();
        }
        // clicked is copied into each handler because the caller's function may be gone once
        // buildMap returns; the card is held by reference.
        card.getComponent<engine::ui::Button>()->onClick.add([&card, clicked] { clicked(card); });
    }
}

void LevelMapScreen::takeLayer() {
    theMain = &node().addComponent<engine::ui::UILayer>();
    theMain->squareIfLandscape();
    canvasHeight = theMain->height();
    canvasWidth = theMain->width();
}

// The content is tall enough for every row of cards below the title, and never shorter
// than the screen. A stored offset of 0 shows its top; more shows it scrolled down.
void LevelMapScreen::createScrollView() {
    const float w = canvasWidth, h = canvasHeight;
    const float cardHeight = cardWidth * kCardHeightShare;
    // The part with 14 adds about half a screen of height for the title and margins, whatever the
    // width. On a screen of 1000 by 2000 a card is 180 high: 50 cards give 180 * (28 + 50) / 5 =
    // 2808, while 10 cards give 1368 and are raised to 2000.
    contentHeight_ = std::max(h, cardHeight * ((h / w * 14 + static_cast<float>(cardCount)) / kCardsPerRow));

    engine::Node& view = engine::Node::create("ScrollView2", &theMain->node());
    view.size = {w, h};
    auto& scroll = view.addComponent<engine::ui::ScrollView>();

    aViewport = &engine::Node::create("Content2", &view);
    aViewport->size = {w, contentHeight_};
    const float storedOffset = settings().getFloat(look_.scrollOffsetKey);
    // Positions are measured between centres, so content 2808 high on a screen of 2000 sits at
    // -404 for its top edge to meet the screen's. rememberScrollOffset undoes this same shift.
    aViewport->localPosition = {0, storedOffset + (h - contentHeight_) * 0.5f, 0};
    aViewport->addComponent<engine::ui::Image>().color = {0, 0, 0, 1};
    aViewport->addComponent<engine::ui::Mask>();
    scroll.setContent(*aViewport);
}

void LevelMapScreen::createTitle() {
    engine::Node& title = engine::Node::create("myText", aViewport);
    title.size = {canvasWidth, canvasHeight / 3};
    // Half the title's own height below the content's top, so the two top edges meet.
    title.localPosition = {0, contentHeight_ / 2 - canvasHeight / 6, 0};
    addCentredText(title, "fonts/" + Main::getLangLabel(Main::aFontType),
                   static_cast<int>(canvasWidth / 12 * Main::aFontSize))
        .text = Main::getLangLabel(look_.title);
}

// The first row's centre lies a third of the screen below the content's top, under the
// title.
engine::Node& LevelMapScreen::createCard(int index) {
    const int column = index % kCardsPerRow, row = index / kCardsPerRow;
    const float cardHeight = cardWidth * kCardHeightShare;
    const std::string number = std::to_string(index + 1);

    engine::Node& card = engine::Node::create("card" + number, aViewport);
    card.size = {cardWidth, cardHeight};
    // Index 7 is column 2 of row 1. With a width of 1000, cards of 200 by 180 and content 2808
    // high, its x is 100 + 400 - 500 = 0 and its y is -180 + 1404 - 667 = 557.
    card.localPosition = {cardWidth * 0.5f + cardWidth * static_cast<float>(column) - canvasWidth * 0.5f,
                          -static_cast<float>(row) * cardHeight + contentHeight_ * 0.5f - canvasHeight / 3, 0};
    card.addComponent<engine::ui::Button>();
    card.addComponent<engine::ui::Image>();
    card.addComponent<TaluneObject>();

    engine::Node& label = engine::Node::create("myText", &card);
    label.size = {cardWidth, cardHeight};
    label.localPosition = look_.numberPosition;
    addCentredText(label, "fonts/Burbank Big Condensed", static_cast<int>(canvasWidth / 15 * 1.3f)).text = number;

    // Needs the image and the "myText" label, so it comes after both are made.
    applyProgress(card, index);
    return card;
}

void LevelMapScreen::applyProgress(engine::Node& card, int index) {
    const int level = storedLevel();
    auto& image = *card.getComponent<engine::ui::Image>();
    auto& label = *card.childNamed("myText")->getComponent<engine::ui::Text>();
    label.color = look_.numberColor;
    // With 7 levels completed, indexes 0 to 6 are done, index 7 is current and index 8 becomes
    // "card9xxx".
    if (index < level) {
        image.setSprite(look_.doneBackground);
    } else if (index == level) {
        image.setSprite(look_.currentBackground);
    } else {
        image.setSprite(look_.lockedBackground);
        // The suffix is the lock itself: takesClick looks for it in the name and does not consult
        // the stored progress.
        card.name += "xxx";
        label.color = kLockedLabelColor;
    }
}

engine::ui::Image& LevelMapScreen::showPicture(engine::Node& card, const std::string& picture) {
    auto& image = *card.getComponent<engine::ui::Image>();
    image.setSprite(picture);
    image.preserveAspect = true;
    // The label is emptied and not removed, because buildMap still looks it up on the last card
    // without a check.
    card.childNamed("myText")->getComponent<engine::ui::Text>()->text.clear();
    return image;
}

engine::Node& LevelMapScreen::showPopupShade(const std::string& name, float alpha) {
    Main::PlayClick("raw/opencard2");
    engine::Node& shade = engine::Node::create(name, &theMain->node());
    shade.size = {canvasWidth, canvasHeight};
    shade.addComponent<engine::ui::Image>().color = {0, 0, 0, alpha};
    // update() finds the popup through this reference. It has room for one, so a second popup
    // opened over the first would leave the first without a way to close.
    popupPhotoBackground = shade.ref();
    return shade;
}

engine::Node& LevelMapScreen::addPopupPicture(engine::Node& shade, const std::string& name, const std::string& picture) {
    // A child of the shade, so closing the popup removes the picture with it.
    engine::Node& node = engine::Node::create(name, &shade);
    node.size = {canvasWidth - 50, canvasHeight};
    auto& image = node.addComponent<engine::ui::Image>();
    image.setSprite(picture);
    image.preserveAspect = true;
    return node;
}

int LevelMapScreen::cardNumberOf(const engine::Node& card) {
    std::string digits = card.name;
    // Each pass removes four characters, so the loop ends. "card12" leaves "12" and gives 12;
    // locked names also carry "xxx", which is why takesClick should turn them away first.
    for (auto at = digits.find("card"); at != std::string::npos; at = digits.find("card")) digits.erase(at, 4);
    return Main::SetInte(digits);
}

bool LevelMapScreen::takesClick(engine::Node& card) {
    // Done before the lock is looked at, so a click on a locked card also moves the remembered
    // position.
    rememberScrollOffset();
    if (card.name.find("xxx") == std::string::npos) return true;
    Main::PlayClick("raw/islocked");
    return false;
}

bool LevelMapScreen::chooseLevel(engine::Node& card) {
    // The network is asked before anything is changed, so a refusal leaves the map whole and
    // usable.
    if (!networkAllows(cardNumberOf(card))) return false;
    chooseCard(card);
    card.setParent(&theMain->node(), true);
    return true;
}

bool LevelMapScreen::showPictureOrChooseLevel(engine::Node& card,
                                              const std::function<void(const std::string&)>& showPopup) {
    const std::string& content = card.getComponent<TaluneObject>()->imgPath;
    // A boss's fight record contains "drawable" too and would be taken for a picture path here, so
    // boss cards must be handled before this call.
    if (content.find("drawable") != std::string::npos) {
        showPopup(content);
        return false;
    }
    if (chooseLevel(card)) return true;
    showPopup("shapes/no_internet_connection");
    return false;
}

// The map reopens at the deepest position at which any card was ever clicked.
void LevelMapScreen::rememberScrollOffset() {
    // With content 2808 high on a screen of 2000, a position of -104 is an offset of -104 + 404 =
    // 300. It replaces a stored 200, while a later click at 100 leaves 300 in place.
    const float offset = aViewport->localPosition.y - (canvasHeight - contentHeight_) * 0.5f;
    if (offset > settings().getFloat(look_.scrollOffsetKey)) {
        settings().setFloat(look_.scrollOffsetKey, offset);
        settings().save();
    }
}

// The first later level clicked offline reports "network_reachable", the first clicked
// online "network_not_reachable".
bool LevelMapScreen::networkAllows(int level) const {
    // Level 10 passes without asking the device or sending an event; level 11 is the first that
    // does.
    if (level <= kLastOfflineLevel) return true;
    if (!engine::platform().device->networkReachable()) {
        Main::sendOneTimeEvent("network_reachable");
        return false;
    }
    Main::sendOneTimeEvent("network_not_reachable");
    return true;
}

// The map is leaving: its home button goes quiet too. A boss's fight is already up, and
// leaving for the start screen now would leave that fight running behind it.
void LevelMapScreen::chooseCard(engine::Node& card) {
    Main::PlayClick("raw/cardnewgame");
    // From the next update() on, this reference makes the card swell.
    levelButtonObject = card.ref();
    card.getComponent<engine::ui::Button>()->interactable = false;
    // Both the panel and its button are tested, so a map without them can still be left.
    if (engine::Node* panel = node().childNamed("aControlPanel"))
        if (engine::Node* home = panel->getComponent<ControlPanel_Script>()->myHomeButtonObject)
            home->getComponent<engine::ui::Button>()->interactable = false;
    // The title goes together with the other cards. The loop needs destroy() to leave the list of
    // children unchanged while it runs.
    for (const auto& child : aViewport->children())
        if (child.get() != &card) child->destroy();
}

void LevelMapScreen::update() {
    if (engine::Node* chosen = levelButtonObject.get()) {
        // The growth is per frame and equal in both directions: a card of 200 by 180 becomes 300
        // by 280, then 400 by 380. It continues for as long as the chosen card exists.
        const float growth = static_cast<float>(static_cast<int>(cardWidth * 0.5f));
        chosen->size = chosen->size + engine::Vec2{growth, growth};
    }
    if (pressed()) {
        if (engine::Node* popup = popupPhotoBackground.get()) popup->destroy();
    }
}

// A finger, or a key that presses or goes back: the popup hides every button, so a player
// without a pointer has only those keys to close it with.
bool LevelMapScreen::pressed() {
    const engine::Input& input = engine::input();
    if (input.pointerHeld()) return true;
    using engine::Key;
    for (Key key : {Key::Return, Key::KeypadEnter, Key::Accept, Key::Escape})
        if (input.keyDown(key)) return true;
    return false;
}

} // namespace talune
