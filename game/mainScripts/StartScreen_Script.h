#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace talune {

// The first screen and the hub the other screens return to: an animated background, the
// four mode buttons and the settings button with the language menu. Its node is always
// "StartScreen"; whoever creates it stores it in Main::StartScreen_Object.
class StartScreen_Script : public engine::Behaviour {
public:
    static float canvasHeight;
    static float canvasWidth;

    engine::Node* myImage = nullptr;
    engine::ui::Image* img = nullptr;
    engine::Node* waitingAnimationBackground = nullptr;
    engine::Node* waitingAnimationImage = nullptr;
    // Off for a moment after the screen comes back from a fight, or after the web site was
    // opened: a press meant for what was there, or a second press, must not choose a mode.
    bool MouseClickingEnable = true;
    int updateBackgroundAnimation_max = 6;
    // Starts below zero so that the first picture stays a little longer.
    int updateBackgroundAnimation_count = -10;
    int backgroundAnimationCountUp = 1;
    int updateWaittingAnimation_max = 1;
    int updateWaittingAnimation_count = 0;  // 0: the waiting animation is stopped
    int waittingAnimationCountUp = 1;
    // The choice changeScreen carries out: a button's node name, or "button1_2" from the
    // save slot view.
    std::string buttonName;

    void start() override;
    void update() override;

    void changeScreen();
    void preMouseClickingEnableDelay(double aSecond);
    void MouseClickingEnableDelay();

private:
    void createModeButton(const std::string& name, float y, const std::string& label, engine::Color color);
    engine::Node& createCover(const std::string& name, const std::string& sprite);
    engine::Vec2 coverSize() const;
    void showNextBackgroundPicture();
    void showNextWaitingPicture();
    void openSlotView();
    void startStoryAfterWaiting();
    void openWebSite();

    engine::ui::UILayer* layer_ = nullptr;
    std::vector<std::string> storyPictures_;  // what the story opens with, once a slot is chosen
};

} // namespace talune
