#include "game/cardsScripts/MainCardPlayScreen_Script.h"

#include <algorithm>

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
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

constexpr int kCardsPerRow = 5;
constexpr float kCardHeightShare = 0.9f;  // of the card's width
constexpr float kDimmedAlpha = 0.2f;      // photos and bosses not reached yet
constexpr float kBeatenBossAlpha = 0.7f;
const engine::Color kLockedLabelColor{0.5f, 0.5f, 0.5f, 1};

// Read afresh each time: passing a photo card while building moves the progress on.
int storedGameLevel() { return engine::platform().settings->getInt("gameLevel"); }

engine::ui::Text& addCentredText(engine::Node& node, const std::string& fontPath, int fontSize) {
    auto& text = node.addComponent<engine::ui::Text>();
    text.fontPath = fontPath;
    text.fontSize = fontSize;
    text.color = {1, 1, 1, 1};
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    return text;
}

} // namespace

void openCardMap() {
    engine::Node& screen = engine::Node::create("MainCardPlayScreen");
    Main::MainCardPlayScreen_Object = screen.ref();
    screen.addComponent<MainCardPlayScreen_Script>();
}

void MainCardPlayScreen_Script::start() {
    takeLayer();
    cardCount = mapCardCount(storedGameLevel());
    cardWidth = canvasWidth / kCardsPerRow;
    createScrollView();
    createTitle();
    for (int i = 0; i < cardCount; ++i) createCard(i);
    ControlPanel_Script::attachTo(node()).CreateControlPanel_HomeButtons();
}

void MainCardPlayScreen_Script::takeLayer() {
    theMain = &node().addComponent<engine::ui::UILayer>();
    theMain->squareIfLandscape();
    canvasHeight = theMain->height();
    canvasWidth = theMain->width();
}

// The content is tall enough for every row of cards below the title, and never shorter
// than the screen. A stored offset of 0 shows its top; more shows it scrolled down.
void MainCardPlayScreen_Script::createScrollView() {
    const float w = canvasWidth, h = canvasHeight;
    const float cardHeight = cardWidth * kCardHeightShare;
    contentHeight_ = std::max(h, cardHeight * ((h / w * 14 + static_cast<float>(cardCount)) / kCardsPerRow));

    engine::Node& view = engine::Node::create("ScrollView2", &theMain->node());
    view.size = {w, h};
    auto& scroll = view.addComponent<engine::ui::ScrollView>();

    aViewport = &engine::Node::create("Content2", &view);
    aViewport->size = {w, contentHeight_};
    const float storedOffset = engine::platform().settings->getFloat("aViewport");
    aViewport->localPosition = {0, storedOffset + (h - contentHeight_) * 0.5f, 0};
    aViewport->addComponent<engine::ui::Image>().color = {0, 0, 0, 1};
    aViewport->addComponent<engine::ui::Mask>();
    scroll.setContent(*aViewport);
}

void MainCardPlayScreen_Script::createTitle() {
    engine::Node& title = engine::Node::create("myText", aViewport);
    title.size = {canvasWidth, canvasHeight / 3};
    title.localPosition = {0, contentHeight_ / 2 - canvasHeight / 6, 0};
    addCentredText(title, "fonts/" + Main::getLangLabel(Main::aFontType),
                   static_cast<int>(canvasWidth / 12 * Main::aFontSize))
        .text = Main::getLangLabel("Memory Game");
}

// The first row's centre lies a third of the screen below the content's top, under the
// title.
void MainCardPlayScreen_Script::createCard(int index) {
    const int column = index % kCardsPerRow, row = index / kCardsPerRow;
    const float cardHeight = cardWidth * kCardHeightShare;
    const std::string number = std::to_string(index + 1);

    engine::Node& card = engine::Node::create("card" + number, aViewport);
    card.size = {cardWidth, cardHeight};
    card.localPosition = {cardWidth * 0.5f + cardWidth * static_cast<float>(column) - canvasWidth * 0.5f,
                          -static_cast<float>(row) * cardHeight + contentHeight_ * 0.5f - canvasHeight / 3, 0};
    auto& button = card.addComponent<engine::ui::Button>();
    card.addComponent<engine::ui::Image>();
    card.addComponent<TaluneObject>();

    engine::Node& label = engine::Node::create("myText", &card);
    label.size = {cardWidth, cardHeight};
    addCentredText(label, "fonts/Burbank Big Condensed", static_cast<int>(canvasWidth / 15 * 1.3f)).text = number;

    applyProgress(card, index);
    if (const SpecialCard* special = specialCardAt(index)) {
        if (special->kind == SpecialCardKind::Photo) applyPhoto(card, index, special->imgPath);
        else applyBoss(card, index, special->sprite, special->imgPath);
    }
    if (index == cardCount - 1) {
        card.getComponent<engine::ui::Image>()->setSprite("drawable/jail2");
        label.getComponent<engine::ui::Text>()->text.clear();
    }
    button.onClick.add([this, &card] { FooOnClick(&card); });
}

void MainCardPlayScreen_Script::applyProgress(engine::Node& card, int index) {
    const int level = storedGameLevel();
    auto& image = *card.getComponent<engine::ui::Image>();
    if (index < level) {
        image.setSprite("drawable/cardbackground1");
    } else if (index == level) {
        image.setSprite("drawable/cardbackground2");
    } else {
        image.setSprite("drawable/cardbackground3");
        card.name += "xxx";
        card.childNamed("myText")->getComponent<engine::ui::Text>()->color = kLockedLabelColor;
    }
}

// A photo is earned by reaching it: the current card, when it is a photo, is passed at once.
void MainCardPlayScreen_Script::applyPhoto(engine::Node& card, int index, const std::string& photoPath) {
    if (storedGameLevel() == index) engine::platform().settings->setInt("gameLevel", index + 1);
    card.getComponent<TaluneObject>()->imgPath = photoPath;
    auto& image = *card.getComponent<engine::ui::Image>();
    image.setSprite(photoPath);
    image.preserveAspect = true;
    card.childNamed("myText")->getComponent<engine::ui::Text>()->text.clear();
    if (storedGameLevel() < index) image.color.a = kDimmedAlpha;
}

// A boss not reached yet is dimmed; a beaten one is marked with blood and takes no clicks.
void MainCardPlayScreen_Script::applyBoss(engine::Node& card, int index, const std::string& sprite,
                                          const std::string& record) {
    auto& image = *card.getComponent<engine::ui::Image>();
    image.setSprite(sprite);
    image.preserveAspect = true;
    card.getComponent<TaluneObject>()->imgPath = record;
    card.childNamed("myText")->getComponent<engine::ui::Text>()->text.clear();
    const int level = storedGameLevel();
    if (level < index) image.color.a = kDimmedAlpha;
    if (level > index) {
        card.name += "xxx";
        // The mark covers the card, fitted into it.
        engine::Node& blood = engine::Node::create("xBossBlood2", &card);
        blood.size = card.size;
        auto& bloodImage = blood.addComponent<engine::ui::Image>();
        bloodImage.setSprite("drawable/cardsgame/xBossBlood2");
        bloodImage.preserveAspect = true;
        bloodImage.color.a = kBeatenBossAlpha;
    }
}

} // namespace talune
