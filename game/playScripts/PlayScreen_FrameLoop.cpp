// The story screen's frame step: what happens between two transitions.
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/TextTrim.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "game/playScripts/StoryText.h"
#include "game/playScripts/StoryVisuals.h"

namespace talune {
namespace {

// Between two turns the picture travels about 301 * 0.3 = 90 units, then drifts back the same way.
constexpr int kDriftFrames = 301;
constexpr float kDriftPerFrame = 0.3f;
constexpr int kTestModeHoldFrames = 1000;
constexpr int kEntryDoneCharacters = 4;

// Advanced progress in every slot and both level maps, for trying late parts of the game.
void writeTestModeProgress() {
    engine::SettingsStore& settings = settingsStore();
    settings.setInt("step_slot1", 555);
    settings.setInt("step_slot2", 395);
    settings.setInt("step_slot3", 651);
    settings.setInt("step_slot4", 693);
    settings.setInt("gameLevel", 196);
    settings.setInt("actionGameLevel", 150);
    settings.setInt("testModeActive", 1);
    Main::testModeActive = true;
    settings.save();
}

float squaredLength(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

} // namespace

// Handles input and typing first, then the steps that fall due by themselves. The sleep and shake
// countdowns are in frames and count as run out at 4, not at 0.
void PlayScreen_Script::update() {
    // Only a screen that firstStart built has a step to play.
    if (!mainImage) return;
    // This frame's click, if any, came before this frame step.
    if (engine::input().pointerUp()) testModeHoldHeld_ = false;
    followReadAloudSwitch();
    if (!freezPhotoMove) driftPicture();
    if (engine::input().pointerHeld()) {
        pressedLook(*myButton1);
        pressedLook(*myButton2);
    }
    typeNextCharacter();

    // A countdown of 0 passes this test too, so sleepAction alone tells whether a timed step is
    // pending. For the shake below, 0 means that no time limit is running.
    if (sleepAction >= 1 && sleepActionCountDown <= 4) {
        storyStep = sleepAction;
        sleepActionCountDown = 0;
        changeScreen();
    }
    if (shakeActionCountDown >= 1 && shakeActionCountDown <= 4) {
        // No shake came: the shake step's target is offered as option 1 instead.
        myButton1->getComponent<TaluneObject>()->stepAction = shake_action;
        shakeActionCountDown = 0;
        myButton1->setActive(true);
    }
    // Running out of time leaves shake_action set, so a late shake can still move the story on
    // while option 1 is offered.
    if (shake_action != "0") detectShake();
    if (sleepActionCountDown >= 1) --sleepActionCountDown;
    if (!textbox_save.empty() && textbox_action >= 1) followTextEntry();
}

void PlayScreen_Script::driftPicture() {
    if (++countup == kDriftFrames) {
        countup = 0;
        dif = -dif;
    }
    mainImage->localPosition.y += dif > 0 ? kDriftPerFrame : -kDriftPerFrame;
}

void PlayScreen_Script::pressedLook(engine::Node& button) {
    auto& image = *button.getComponent<engine::ui::Image>();
    const bool underPointer = pointerStrictlyInside(button, engine::input().pointerPosition());
    image.setSprite(underPointer ? kPressedOptionSprite : kOptionSprite);
    if (underPointer && storyStep == 0) countTestModeHold(image);
}

// Counts frames, not seconds. The 1001st counted frame exceeds the limit and takes the counter to
// 1001 - 1000000 = -998999, so holding on cannot fire it again soon.
void PlayScreen_Script::countTestModeHold(engine::ui::Image& image) {
    ++secretCode;
    // After the test mode fired the counter stays far below zero until the next step.
    if (secretCode < 0) image.setSprite(kOptionSprite);
    if (secretCode > kTestModeHoldFrames) {
        secretCode -= 1000000;
        writeTestModeProgress();
        // The release that ends this hold also arrives as a click on the option;
        // buttonClickAnimation sees the flag and ignores that click.
        testModeHoldHeld_ = true;
    }
}

// Acts on every third call, which makes 20 characters a second at 60 frames a second. The whole
// visible text is shaped anew each time, because an Arabic letter's form depends on its
// neighbours.
void PlayScreen_Script::typeNextCharacter() {
    if (frames++ < 2) return;
    frames = 0;
    if (aLabelBasic.empty()) return;
    moveFirstCharacter(aLabelBasic, aLabelTemp);
    mainLabel_text->text = FixArabic(aLabelTemp, true);
}

// lowPassValue follows the slow part of the acceleration, such as gravity, and what differs from
// it is sudden movement. The threshold was squared in firstStart, so it is compared with a squared
// length and no root is needed.
void PlayScreen_Script::detectShake() {
    const engine::Vec3 a = engine::input().acceleration();
    const float t = std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
    lowPassValue = lowPassValue + (a - lowPassValue) * t;
    if (squaredLength(a - lowPassValue) >= shakeDetectionThreshold) {
        storyStep = Main::SetInte(shake_action);
        shakeActionCountDown = 0;
        changeScreen();
    }
    if (shakeActionCountDown >= 1) --shakeActionCountDown;
}

// Runs each frame of a text entry step and turns option 1 into the "Done" button. Blanks at the
// ends do not count: "abc " has three characters and keeps the button hidden.
void PlayScreen_Script::followTextEntry() {
    myTextBoxObject->setActive(true);
    myButton1->getComponent<TaluneObject>()->stepAction = std::to_string(textbox_action);
    text1->text = Main::getLangLabel("Done");
    myButton1->setActive(characterCount(engine::trimBlanks(myInputField->text())) >= kEntryDoneCharacters);
    // Outside editing the shown copy is left alone, so the prompt or the last entry stays
    // readable.
    if (myInputField->isFocused()) {
        // Shaped whatever the game language is, since a player may type an Arabic name in an
        // English game.
        textscript0->text = FixArabic(myInputField->text(), false);
        if (textscript0->text == Main::getLangLabel("Click here..")) textscript0->text.clear();
    }
}

} // namespace talune
