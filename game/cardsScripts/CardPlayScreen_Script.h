#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"

namespace talune {

struct BoardGrid;

// One level of the memory card board: face-down cards laid out in pairs. The player turns
// two cards at a time; a matching pair stays open, a mismatched one turns back after a short
// pause, and once every pair is found the level is won: the progress is stored and the card
// level map comes back.
//
// Its node is "CardPlayScreen", registered as Main::CardPlayScreen_Object. The map sets
// gameLevel and calls startNewCardGame; the board is built when the behaviour starts, in the
// next frame. The home button leads back to the map without storing anything.
class CardPlayScreen_Script : public engine::Behaviour {
public:
    std::vector<engine::Node*> cardsObjectsArray;  // the board's cards in creation order
    int gameLevel = 0;                             // the level played, 1 or more
    float canvasHeight = 0;                        // H of the UI layer
    float canvasWidth = 0;                         // W
    std::string card_imgCoverName;
    int cardCount = 10;
    int cardPerRow = 5;
    std::string firstCardName;       // the first card of the pair being chosen, or empty
    std::string secondCardName;
    std::string firstCardNameWait;   // the last pair, kept for its check
    std::string secondCardNameWait;
    int correctCard = 0;             // cards matched so far, two a pair

    // Prepares the advert shown when a later level is won.
    void startNewCardGame();
    void start() override;

    void FooOnClick(engine::Node* clickedCardObject);
    // Hands the last pair to its second card, which checks it when its turn ends.
    void changeScreen();
    // Every pair is found: stores the progress and leaves for the map.
    void changeScreenCorrect();
    void changeScreen2();

private:
    void takeLayer();
    void createCards(const std::vector<std::string>& faces);
    void createCard(int index, const std::string& face, const BoardGrid& grid);
    void createTitle(float cardHeight);
    void reportMilestone() const;
    engine::Node* cardNamed(const std::string& name) const;
};

} // namespace talune
