#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace talune {

// What tells one level map from another: where its progress and scroll offset are stored,
// its title, the pictures of its done, current and locked cards, how the numbers show, and
// the picture of the end marker.
struct LevelMapLook {
    std::string progressKey;      // levels completed, which is the index of the current card
    std::string scrollOffsetKey;  // the deepest offset at which a card was clicked
    std::string title;            // an English label
    std::string doneBackground, currentBackground, lockedBackground;
    engine::Color numberColor;    // of done and current cards; locked ones are grey
    engine::Vec3 numberPosition;
    std::string endMarker;
};

// A level map: under its title, a vertically scrolling grid of numbered cards, five to a
// row. The stored progress is the index of the current card: cards before it are done,
// cards after it locked (their names end in "xxx" and refuse clicks). The map reopens at the
// deepest scroll position at which a card was ever clicked, and levels above 10 need the
// network. The card and action modes each build theirs on this, adding their special cards.
class LevelMapScreen : public engine::Behaviour {
public:
    float canvasHeight = 0;  // H of the UI layer, after a landscape window made it square
    float canvasWidth = 0;   // W
    int cardCount = 10;
    float cardWidth = 0;     // W / 5; a card is 0.9 times as high
    engine::Ref<engine::Node> popupPhotoBackground;  // the popup while it is shown
    engine::ui::UILayer* theMain = nullptr;
    engine::Node* aViewport = nullptr;               // the scroll content "Content2"
    engine::Ref<engine::Node> levelButtonObject;     // the card chosen to leave the map by

    // Swells the chosen card and closes the popup on a press, of the pointer or of a key.
    void update() override;

protected:
    explicit LevelMapScreen(LevelMapLook look) : look_(std::move(look)) {}

    // Builds the layer, the scroll view, the title and every card. `decorate` turns a card
    // into a special one where the map has one, after its progress has been applied; it is
    // called with every card before the last becomes the end marker. `clicked` hears every
    // click on a card.
    void buildMap(const std::function<void(engine::Node& card, int index)>& decorate,
                  const std::function<void(engine::Node& card)>& clicked);

    // Read afresh each time: passing a special card while building moves the progress on.
    int storedLevel() const;
    // The start of every click: the scroll offset is remembered, and a locked card only
    // plays its refusal. False when the card refuses the click.
    bool takesClick(engine::Node& card);
    // A click on a level card. False when a later level finds no network; otherwise the card
    // becomes the chosen one and moves onto the layer, where no mask clips it as it swells.
    bool chooseLevel(engine::Node& card);
    // The rest of a click on a card that takes it: a card holding a picture shows it in the
    // map's popup, a level card is chosen, and a later level without the network shows why
    // it does not open. True when the level was chosen.
    bool showPictureOrChooseLevel(engine::Node& card, const std::function<void(const std::string&)>& showPopup);
    // Only the chosen card stays; it takes no more clicks, so a second tap cannot open the
    // level twice.
    void chooseCard(engine::Node& card);

    // A popup's shade over the whole screen, which catches the presses meant for the map
    // until the next press closes it, and a fitted picture on it (W - 50 by H).
    engine::Node& showPopupShade(const std::string& name, float alpha);
    engine::Node& addPopupPicture(engine::Node& shade, const std::string& name, const std::string& picture);

    // The number on a card: its name without "card".
    static int cardNumberOf(const engine::Node& card);
    // A special card shows its picture, fitted, in place of the number.
    static engine::ui::Image& showPicture(engine::Node& card, const std::string& picture);

    float contentHeight_ = 0;  // CH: the scroll content's height

private:
    void takeLayer();
    void createScrollView();
    void createTitle();
    engine::Node& createCard(int index);
    void applyProgress(engine::Node& card, int index);
    void rememberScrollOffset();
    // Each of the two network events goes out once per device, for both maps together.
    bool networkAllows(int level) const;
    static bool pressed();

    LevelMapLook look_;
};

} // namespace talune
