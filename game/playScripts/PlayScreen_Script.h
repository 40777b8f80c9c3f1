#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/ui/Forward.h"
#include "game/mainScripts/ContentTable.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace talune {

// The story screen: one step of the story at a time, with its picture, its text typed out
// letter by letter, up to two option buttons and, on entry steps, a text box for a name.
// Its node is always "PlayScreen", registered as Main::PlayScreen_Object. Whoever opens it
// creates the node, attaches this behaviour and calls firstStart; a fight that hands back a
// step sets storyStep and cameFromFight first.
//
// changeScreen leaves the shown step for the next one (the step machine); the frame step
// gives the shown step its life: drift, pressed look, typing, waits, shakes, text entry and
// the hidden test mode.
class PlayScreen_Script : public engine::Behaviour {
public:
    std::string slotName = "slot1";
    std::string gamelanguage;
    // The story tables of Main, shared and not owned.
    const ContentMap* storyDictionary = nullptr;
    const ContentMap* storyDictionaryConfig = nullptr;
    int storyStep = 0;
    bool cameFromFight = false;
    // "button1" or "button2" when an option was just pressed; consumed by changeScreen.
    std::string buttonName;

    engine::Node* mainImage = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    // The picture's rectangle (size and position live on its node); a fight puts its last
    // hit here, and the next step restores it.
    engine::Node* rectTransform4 = nullptr;
    engine::Node* mainLabel_Obj = nullptr;
    engine::ui::Text* mainLabel_text = nullptr;
    engine::Node* myButton1 = nullptr;  // right option
    engine::ui::Text* text1 = nullptr;
    engine::Node* myButton2 = nullptr;  // left option
    engine::ui::Text* text2 = nullptr;
    engine::Node* myTextBoxObject = nullptr;
    engine::ui::InputField* myInputField = nullptr;
    // What the entry box shows: the "Click here.." label or the typed text in display form.
    engine::ui::Text* textscript0 = nullptr;
    float canvasWidth = 0;
    float canvasHeight = 0;

    // Shake detection: a low-pass filter follows the phone's slow movements; a change far
    // from it is a shake.
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2;  // squared at start, compared with squared changes
    float lowPassFilterFactor = 0;
    engine::Vec3 lowPassValue;

    std::string aLabelBasic;  // step text still to be typed
    std::string aLabelTemp;   // step text typed so far
    int countup = 0;          // frames of the picture drift in the current direction
    float dif = -1;           // drift direction: +1 up, -1 down
    bool freezPhotoMove = false;
    int frames = 0;           // typing cadence, never reset by transitions
    int sleepAction = 0;      // step reached when the wait ends, 0 for none
    int sleepActionCountDown = 0;
    std::string shake_action = "0";  // step reached by a shake, "0" for no shake step
    int shakeActionCountDown = 0;    // frames until the shake step is offered as a button
    int textbox_action = 0;          // step reached after a text entry, 0 for none
    std::string textbox_save;        // settings prefix of the entry, empty for none
    std::string option1Text;
    std::string option2Text;
    bool freezNextScreen = false;    // the next transition first shows the pause picture
    bool nextAfterAds = false;       // an advert may come before the next advert step
    int secretCode = 0;              // frames an option of step 0 has been held
    engine::AudioSource* audioSourceAction = nullptr;
    // Every preloaded sound path, each written as "," + path + ",".
    std::string lastPathAudioLoad;
    engine::AudioSource* mainAudioBackgroundSource2 = nullptr;
    // The review prompt (none when the platform has none) and the flow between its request
    // and its launch.
    engine::ReviewPrompt* _reviewManager = nullptr;
    std::optional<engine::ReviewInfo> _playReviewInfo;

    void firstStart();
    void changeScreen();
    void update() override;

    std::string FixArabic(const std::string& aStromg, bool checkArAndPe) const;
    void buttonClickAnimation(engine::Node* buttonObj);
    void delayShowButtons();
    bool loadBackAudio(const std::string& aPath);
    void PlayClick(const std::string& mp3Path);
    engine::Routine reviewManager();

private:
    // Layout.
    void buildLayout();
    engine::Node& createOptionButton(const std::string& name, float x, engine::ui::Text*& label);
    void createTextBox();
    void onEntryEditEnded();
    void addControlPanel();

    // Step machine.
    struct StepColumns;
    void enterStep();
    bool acceptTextEntry();
    void takeOptionPress();
    void reportMilestone();
    StepColumns readColumns();
    bool advertRule(const std::string& payment);
    void preloadNextSounds();
    void startStoryFight(const std::string& record);
    void showStep(const StepColumns& step);
    // The pictures of the steps this one may lead to (options, shake, wait), to be decoded
    // ahead while the player reads it.
    std::vector<std::string> picturesAfter(const StepColumns& step) const;
    std::string withEntryPutIn(const std::string& label, const std::string& prefix) const;
    std::string cell(const ContentMap& table, const std::string& column) const;
    void resetOptionSprites();

    // Frame loop.
    void driftPicture();
    void pressedLook(engine::Node& button);
    void countTestModeHold(engine::ui::Image& image);
    void typeNextCharacter();
    void detectShake();
    void followTextEntry();

    // Reading aloud.
    void readStepAloud(const std::string& text, const std::vector<std::string>& options);
    // The step text with the entry put in as it is spoken: the stored text itself, never a
    // display form, which is for the eye.
    std::string withEntrySpoken(const std::string& label, const std::string& prefix) const;
    void readShownPage();
    void followReadAloudSwitch();
    void showNoVoiceNotice();
    void hideNoVoiceNotice();
    void onDestroy() override;

    engine::ui::UILayer* layer_ = nullptr;
    // A step of damaged content was met: from then on this screen stores no step in the slot.
    bool slotKeptFromDamage_ = false;
    // The finger that armed the test mode is still on its option: lifting it is no choice,
    // or the first slot would be stored over at once with the step that option leads to.
    bool testModeHoldHeld_ = false;
    std::string spokenPage_;  // the shown page as it is read aloud
    int readAloudSwitchesSeen_ = 0;
    engine::Node* noVoiceNotice_ = nullptr;
};

} // namespace talune
