// The story's step machine: changeScreen leaves the shown step and enters the next one.
#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/TextTrim.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ReadAloud.h"
#include "game/mainScripts/TaluneObject.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "game/playScripts/StoryFightRecord.h"
#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"
#include "game/playScripts/StoryVisuals.h"

namespace talune {
namespace {

constexpr double kPausePictureSeconds = 4;
constexpr double kOptionsDelaySeconds = 1;
constexpr double kContinueDelaySeconds = 0.3;
// A "-sleep" cell counts in units of this many frames: a cell of "3" gives a wait of 180 frames.
constexpr int kFramesPerWaitUnit = 60;
constexpr int kShakeOfferFrames = 480;
constexpr int kMostNewSoundsPerStep = 6;
constexpr const char* kStepMachineGuard = "error_catch_202401174438";

// Each option button must carry a TaluneObject, as the pointer is dereferenced unchecked. Its
// stepAction holds, as text, the step a press leads to.
TaluneObject& marker(engine::Node& button) { return *button.getComponent<TaluneObject>(); }

// Runs `body`; a failure is reported under the guard's event and logged. False on failure.
template <class Body>
bool guarded(const char* event, const Body& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        engine::logDebug(std::string(event) + ": " + e.what());
    } catch (...) {
        engine::logDebug(event);
    }
    // Reached only after one of the catches, so a success sends no event.
    Main::AnalyticsEventSet(event);
    return false;
}

NumberReaders lenientNumbers() {
    return {[](const std::string& text) { return static_cast<int>(Main::SetInte(text)); },
            [](const std::string& text) { return Main::SetFloa(text); }};
}

} // namespace

// The columns of one step.
struct PlayScreen_Script::StepColumns {
    std::string label;
    std::string action1;
    // For both actions "0" means that the step has no such option; readStepAloud then gets an
    // empty text for it.
    std::string action2;
    std::string picture;
    std::string sound;
    // "0" keeps the music at the screen's volume; any other text silences it.
    std::string mute;
    // "2" lets an advert pause come before the step, "33" starts the review prompt as the step is
    // shown.
    std::string payment;
    // Serves two purposes: a fight record sends the player to a fight, any other non-empty text is
    // the settings prefix of an entry to put into the label.
    std::string load;
};

void PlayScreen_Script::changeScreen() {
    // The result is dropped: after a failure the screen stays as far as enterStep got, and no
    // exception reaches the caller or the delayed call.
    guarded(kStepMachineGuard, [this] { enterStep(); });
}

// The order matters: the next step is settled first (entry, option, input skip), then checked,
// stored and read, and only then does an advert, a fight or the normal display take over. Each of
// the early returns leaves the rest of the transition undone.
void PlayScreen_Script::enterStep() {
    secretCode = 0;
    if (freezNextScreen) {
        // The pending choice stays in buttonName for the delayed call to carry out.
        mainImage->setActive(true);
        buttonImage->setSprite("drawable/ma9");
        myButton1->setActive(false);
        myButton2->setActive(false);
        // Cleared before the delayed call is set up, or that call would land in this branch again
        // and the story would never move on.
        freezNextScreen = false;
        stopReadingAloud();
        invoke(&PlayScreen_Script::changeScreen, kPausePictureSeconds);
        return;
    }
    resetOptionSprites();
    // A refused entry ends the transition here: the step stays, nothing is stored and the box
    // remains open.
    if (myTextBoxObject->activeSelf() && !acceptTextEntry()) return;
    // Comes after the entry, so a pending button press wins over textbox_action; with no press the
    // step set by the entry stands.
    takeOptionPress();

    engine::SettingsStore& settings = settingsStore();
    storyStep = stepAfterInputSkip(storyStep, settings.hasKey("Skip-Input"));
    std::string fault;
    // Checked before storing, so that the slot receives only a step that can be shown. The step
    // tested is the one left by the input skip, not the one the button named.
    if (isReadableStep(*storyDictionary, *storyDictionaryConfig, storyStep, &fault)) {
        if (!slotKeptFromDamage_) {
            settings.setInt(slotStepKey(slotName), storyStep);
            settings.save();
        }
        reportMilestone();
    } else {
        // Damaged content never moves progress: the player sees the first step instead, and
        // the slot keeps the step it holds for as long as this screen lives, so that the next
        // press cannot store a step from the beginning over it.
        engine::logError("story step " + std::to_string(storyStep) + " cannot be shown: " + fault +
                         "; the slot keeps its step");
        Main::AnalyticsEventSet(kStepMachineGuard);
        slotKeptFromDamage_ = true;
        storyStep = 0;
    }
    const StepColumns step = readColumns();
    mainImage->setActive(true);

    if (storyStep >= kFirstAdvertStep) {
        bool paused = false;
        guarded("error_catch_202401174583", [&] { paused = advertRule(step.payment); });
        // The step is already stored in the slot at this point, so leaving the game during the
        // advert pause loses no progress.
        if (paused) return;
    }

    preloadNextSounds();
    // Takes effect on the next transition: the step itself is shown as usual, and leaving it
    // brings up the pause picture for four seconds first.
    if (storyStep == kPausePictureStep) freezNextScreen = true;
    if (isStoryFightRecord(step.load)) {
        startStoryFight(step.load);
        // The screen's node has been destroyed, so nothing may touch the step after this.
        return;
    }
    showStep(step);
}

// Blanks round an entry are no part of it: a name typed after a space would keep the space
// in the story's texts, and its first letter small.
bool PlayScreen_Script::acceptTextEntry() {
    const std::string placeholder = Main::getLangLabel("Click here..");
    // The length is taken from the text shown in the box, trimmed: " Al " counts as 2 and is
    // refused, "Ann" as 3 and is accepted. The placeholder is long enough to pass, hence its own
    // test.
    if (characterCount(engine::trimBlanks(textscript0->text)) < 3 || textscript0->text == placeholder) return false;
    storyStep = textbox_action;
    std::string entry(engine::trimBlanks(myInputField->text()));
    // Only names of more than three characters are changed: "anna" is capitalised, "ann" is stored
    // as typed.
    if (textbox_save == "name" && characterCount(entry) > 3) entry = withCapitalFirstLetter(entry, gamelanguage);
    engine::SettingsStore& settings = settingsStore();
    settings.setString(slotEntryKey(textbox_save, slotName), entry);
    settings.save();
    textscript0->text = placeholder;
    myInputField->setText("");
    return true;
}

void PlayScreen_Script::takeOptionPress() {
    auto choose = [this](engine::Node& button, const std::string& optionText) {
        // The target comes from the button's marker rather than the step's columns, because the
        // advert pause points the first button back at the current step.
        storyStep = Main::SetInte(marker(button).stepAction);
        engine::SettingsStore& settings = settingsStore();
        settings.setString("aOption_" + slotName, optionText);
        settings.save();
    };
    if (buttonName == "button1") choose(*myButton1, option1Text);
    else if (buttonName == "button2") choose(*myButton2, option2Text);
    // Cleared even when nothing was pressed, so that a later transition without a press, such as
    // the end of a wait, cannot repeat an old choice.
    buttonName.clear();
}

void PlayScreen_Script::reportMilestone() {
    if (!isMilestoneStep(storyStep)) return;
    Main::sendOneTimeEvent("step_" + std::to_string(storyStep));
    // Step 0 sends its step event but no language event. The language is read from the settings,
    // not from the screen's own field.
    if (storyStep >= 1) Main::sendOneTimeEvent("lang_" + settingsStore().getString("gamelanguage"));
}

std::string PlayScreen_Script::cell(const ContentMap& table, const std::string& column) const {
    // At step 12 the column "-label" gives the key "12-label". A missing cell throws, which ends
    // the whole transition in changeScreen's guard.
    const std::string key = std::to_string(storyStep) + column;
    const auto found = table.find(key);
    if (found == table.end()) throw std::out_of_range("no cell \"" + key + "\"");
    return found->second;
}

// Splits a step in two: what only this transition needs goes into the returned columns, while
// options, shake, wait and entry go into members that outlast it.
PlayScreen_Script::StepColumns PlayScreen_Script::readColumns() {
    const ContentMap& text = *storyDictionary;
    const ContentMap& config = *storyDictionaryConfig;
    StepColumns step;
    step.label = cell(text, "-label");
    // Options may be missing from the text table and then read as empty, unlike the label, which
    // must exist.
    option1Text = lookup(text, std::to_string(storyStep) + "-option1").value_or("");
    option2Text = lookup(text, std::to_string(storyStep) + "-option2").value_or("");
    step.action1 = cell(config, "-action1");
    step.action2 = cell(config, "-action2");
    shake_action = cell(config, "-shake_action");
    step.picture = pictureName(cell(config, "-image"));
    step.sound = soundName(cell(config, "-mp3"));
    step.mute = cell(config, "-mute");
    step.payment = cell(config, "-payment");
    textbox_action = Main::SetInte(cell(config, "-textbox_action"));
    textbox_save = cell(config, "-textbox_save");
    step.load = cell(config, "-textbox_load");
    sleepAction = Main::SetInte(cell(config, "-sleep_action"));
    sleepActionCountDown = kFramesPerWaitUnit * Main::SetInte(cell(config, "-sleep"));
    return step;
}

// Returns true when the advert pause has taken the step's place, and the caller must then not show
// the step. Steps with another payment value use the time to load an advert for later.
bool PlayScreen_Script::advertRule(const std::string& payment) {
    if (payment != "2") {
        Main::LoadLoadInterstitialAd("playMode");
        return false;
    }
    // nextAfterAds is tested first, so no advert is asked for when the same step is re-entered
    // through "Continue". showStep sets the flag again once a step is really shown.
    if (!nextAfterAds || !Main::ShowShowInterstitialAd()) return false;

    // Advert pause: the step waits behind a "Continue" that re-enters it, now shown normally.
    shake_action = "0";
    nextAfterAds = false;
    Main::setMusicVolume(0);
    audioSourceAction->stop();
    stopReadingAloud();
    mainImage->setActive(false);
    mainLabel_text->text.clear();
    mainLabel_text->bestFitText.clear();
    aLabelBasic.clear();
    aLabelTemp.clear();
    text1->text = Main::getLangLabel("Continue");
    text2->text.clear();
    myButton1->setActive(false);
    myButton2->setActive(false);
    invoke(&PlayScreen_Script::delayShowButtons, kContinueDelaySeconds);
    // Pressing "Continue" leads to the step already in storyStep: at step 40 the marker holds
    // "40", and changeScreen enters 40 a second time.
    marker(*myButton1).stepAction = std::to_string(storyStep);
    myButton1->getComponent<engine::ui::Image>()->setSprite(kOptionSprite);
    return true;
}

void PlayScreen_Script::preloadNextSounds() {
    int prepared = 0;
    // Looks at no more than nine steps ahead: from step 10 it tries 11 to 19, or stops sooner at
    // kLookAheadLimit. Only sounds for which loadBackAudio returns true count towards the six.
    for (int k = storyStep + 1; k <= kLookAheadLimit && k < storyStep + 10; ++k) {
        // Preloading only saves time: a step further on without a sound cell just has none.
        const std::string name = soundName(lookup(*storyDictionaryConfig, std::to_string(k) + "-mp3").value_or(""));
        if (name.empty() || !loadBackAudio("raw/" + name)) continue;
        if (++prepared == kMostNewSoundsPerStep) break;
    }
}

std::vector<std::string> PlayScreen_Script::picturesAfter(const StepColumns& step) const {
    std::vector<std::string> pictures;
    // sleepAction is turned into text so that the one test against "0" covers all four ways out of
    // the step.
    for (const std::string& next : {step.action1, step.action2, shake_action, std::to_string(sleepAction)}) {
        if (next == "0") continue;
        for (const std::string& picture : stepOpeningPictures(*storyDictionaryConfig, next))
            if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(picture);
    }
    return pictures;
}

void PlayScreen_Script::startStoryFight(const std::string& record) {
    audioSourceAction->stop();
    // Parsed before the fight is opened and the node destroyed: if the record makes the parser
    // throw, the story screen is still there.
    const FightSettings fight = parseStoryFightRecord(record, lenientNumbers());
    engine::logDebug("story fight against " + fight.aEnemyImage + ", won: step " + std::to_string(fight.aStepAfterWin) +
                     ", lost: step " + std::to_string(fight.aStepAfterLoss));
    openFightScreen(fight);
    node().destroy();
}

void PlayScreen_Script::showStep(const StepColumns& step) {
    // enterStep has just switched the picture on, so a step without one must switch it off again
    // here.
    if (step.picture.empty()) mainImage->setActive(false);
    else buttonImage->setSprite("drawable/" + step.picture);
    buttonImage->upcomingSprites = picturesAfter(step);
    if (freezPhotoMove) {
        // The fight's last hit stood in for the picture; the new step brings it back.
        countup = 0;
        dif = -1;
        freezPhotoMove = false;
        placeStoryPicture(*mainImage, canvasWidth, canvasHeight);
    }
    nextAfterAds = true;
    if (step.payment == "33") startRoutine(reviewManager());
    myTextBoxObject->setActive(false);
    if (characterCount(step.sound) >= 2) PlayClick("raw/" + step.sound);

    text1->text = FixArabic(option1Text, true);
    text2->text = FixArabic(option2Text, true);
    myButton1->setActive(false);
    myButton2->setActive(false);
    // Both buttons stay hidden for one second; their texts and targets are set in this same call,
    // so they are ready when delayShowButtons runs.
    invoke(&PlayScreen_Script::delayShowButtons, kOptionsDelaySeconds);
    marker(*myButton1).stepAction = step.action1;
    marker(*myButton2).stepAction = step.action2;
    // 480 frames, or 8 seconds at 60 frames a second, pass before the shake step is offered as a
    // button.
    if (shake_action != "0") shakeActionCountDown = kShakeOfferFrames;

    mainLabel_text->text.clear();
    aLabelTemp.clear();
    // Kept unshaped, since the text is shaped as it is typed out; only bestFitText gets the shaped
    // form of the whole step.
    aLabelBasic = step.load.empty() ? step.label : withEntryPutIn(step.label, step.load);
    // The text keeps the size of the whole step while it is typed out.
    mainLabel_text->bestFitText = FixArabic(aLabelBasic, true);
    // Also brings the music back after an advert pause, which had set the volume to 0.
    Main::setMusicVolume(step.mute == "0" ? Main::kScreenMusicVolume : 0);
    readStepAloud(step.load.empty() ? step.label : withEntrySpoken(step.label, step.load),
                  {step.action1 != "0" ? option1Text : "", step.action2 != "0" ? option2Text : ""});
}

std::string PlayScreen_Script::withEntryPutIn(const std::string& label, const std::string& prefix) const {
    std::string entry = settingsStore().getString(slotEntryKey(prefix, slotName));
    // In Arabic and Persian the whole text is shaped as it is typed out; elsewhere only the
    // name, which may be written in any script, needs its display form now.
    if (gamelanguage != "arabic" && gamelanguage != "persian") entry = FixArabic(entry, false);
    return substituteName(label, entry, Main::getLangLabel("William"));
}

void PlayScreen_Script::resetOptionSprites() {
    myButton1->getComponent<engine::ui::Image>()->setSprite(kOptionSprite);
    myButton2->getComponent<engine::ui::Image>()->setSprite(kOptionSprite);
}

} // namespace talune
