#pragma once
#include <string>

#include "game/cardsScripts/LevelMapScreen.h"

namespace talune {

// The level map of the action mode, under the title "Action Mode", with its progress in
// "actionGameLevel". Weapon cards stand among the levels: reaching one unlocks its weapon
// for the level-up view of the action play (the current weapon card is passed at once), and
// a reached one shows the weapon in a frame when clicked. A level click opens its play.
//
// Its node is "MainActionPlayScreen", registered as Main::MainActionPlayScreen_Object; the
// behaviour builds the map when it starts.
class MainActionPlayScreen_Script : public LevelMapScreen {
public:
    MainActionPlayScreen_Script();

    void start() override;

    void FooOnClick(engine::Node* clickedCardObject);
    void popupPhotoShow(const std::string& photoPath);
    // Leaves the map for the play of the chosen level.
    void changeScreen();

private:
    void applyWeapon(engine::Node& card, int index, const std::string& weapon);
};

} // namespace talune
