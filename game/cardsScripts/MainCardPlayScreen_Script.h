#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace talune {

// The level map of the memory card mode: under the title "Memory Game", a vertically
// scrolling grid of numbered cards, five to a row. The stored "gameLevel" (levels completed)
// is the index of the current card: cards before it are done, cards after it locked.
// Photo cards show a picture the player earns by reaching it, boss cards open a fight, and
// the last card marks the end of the map.
//
// Its node is "MainCardPlayScreen", registered as Main::MainCardPlayScreen_Object; the
// behaviour builds the map when it starts. A click on the current or a done level opens its
// board, on the current boss its fight, on a reached photo the photo; a locked card or a
// beaten boss (their names end in "xxx") only plays a refusal. Levels above 10 need the
// network. The map reopens at the deepest scroll position at which a card was ever clicked.
class MainCardPlayScreen_Script : public engine::Behaviour {
public:
    float canvasHeight = 0;  // H of the UI layer, after a landscape window made it square
    float canvasWidth = 0;   // W
    int cardCount = 10;
    float cardWidth = 0;     // W / 5; a card is 0.9 times as high
    engine::Ref<engine::Node> popupPhotoBackground;  // the photo popup while it is shown
    engine::ui::UILayer* theMain = nullptr;
    engine::Node* aViewport = nullptr;               // the scroll content "Content2"
    engine::Ref<engine::Node> levelButtonObject;     // the card chosen to leave the map by

    void start() override;
    // Swells the chosen card and closes the photo popup on a press.
    void update() override;

    void FooOnClick(engine::Node* clickedCardObject);
    void popupPhotoShow(const std::string& photoPath);
    // Leaves the map for the board of the chosen level.
    void changeScreen();
    // Leaves the map once the fight of the chosen boss is up.
    void changeScreenToFighting();

private:
    // Building.
    void takeLayer();
    void createScrollView();
    void createTitle();
    void createCard(int index);
    void applyProgress(engine::Node& card, int index);
    void applyPhoto(engine::Node& card, int index, const std::string& photoPath);
    void applyBoss(engine::Node& card, int index, const std::string& sprite, const std::string& record);

    // Clicks.
    void rememberScrollOffset();
    void openBossFight(engine::Node& card);
    bool mayOpenLevel(int level);
    void chooseCard(engine::Node& card);

    float contentHeight_ = 0;  // CH: the scroll content's height
};

} // namespace talune
