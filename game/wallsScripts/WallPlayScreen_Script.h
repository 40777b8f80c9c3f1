#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace talune {

// The wall: "You vs Vuzeza". A wall picture fills the screen, and every press of the fire
// input plays a shot and leaves a mark, turned at its own random angle, where the pointer
// is. The marks stay until the screen is left or restarted.
//
// Its node is "WallPlayScreen" and already carries a UI layer when the behaviour starts (the
// opener gives it one); the behaviour builds the screen on that layer when it starts. The
// control panel's home button removes the screen.
class WallPlayScreen_Script : public engine::Behaviour {
public:
    engine::ui::UILayer* theMain = nullptr;
    float canvasHeight = 0;
    float canvasWidth = 0;
    std::string aEnemyImage;        // the wall picture
    std::string aEnemySoundFile;    // the shot
    std::string killedImageAction;  // the mark a shot leaves
    engine::Node* aEnemyObject = nullptr;
    engine::AudioSource* aEnemySound = nullptr;
    engine::Node* screenKilledActionView = nullptr;  // holds the marks

    void start() override;
    void update() override;
    // Clears the marks and builds the wall anew; before the first build it does nothing.
    void startNewCardGame();

private:
    void build();
    void createTitle();
    void addControlPanel();
    void leaveMark();
};

} // namespace talune
