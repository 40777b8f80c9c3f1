#pragma once
#include <string>

#include "game/cardsScripts/LevelMapScreen.h"

namespace talune {

// The level map of the memory card mode, under the title "Memory Game", with its progress
// in "gameLevel". Photo cards show a picture the player earns by reaching it, boss cards
// open a fight, and the last card marks the end of the map.
//
// Its node is "MainCardPlayScreen", registered as Main::MainCardPlayScreen_Object; the
// behaviour builds the map when it starts. A click on the current or a done level opens its
// board, on the current boss its fight, on a reached photo the photo; a locked card or a
// beaten boss (their names end in "xxx") only plays a refusal.
class MainCardPlayScreen_Script : public LevelMapScreen {
public:
    MainCardPlayScreen_Script();

    void start() override;

    void FooOnClick(engine::Node* clickedCardObject);
    void popupPhotoShow(const std::string& photoPath);
    // Leaves the map for the board of the chosen level.
    void changeScreen();
    // Leaves the map once the fight of the chosen boss is up.
    void changeScreenToFighting();

private:
    void applySpecial(engine::Node& card, int index);
    void applyPhoto(engine::Node& card, int index, const std::string& photoPath);
    void applyBoss(engine::Node& card, int index, const std::string& sprite, const std::string& record);
    void openBossFight(engine::Node& card);
};

} // namespace talune
