// The story screen's start, its layout and its small routines.
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/TextTrim.h"
#include "engine/ui/Button.h"
#include "engine/ui/Caret.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/ButtonClicker.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/SoundPreload.h"
#include "game/mainScripts/TaluneObject.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"
#include "game/playScripts/StoryVisuals.h"

namespace talune {
namespace {

// Off-white on the story pictures, lifted from them by the four dark shadows.
const engine::Color kStoryTextColor = engine::Color::fromHex("#f4efe6");
constexpr float kStoryTextSideMargin = 0.05f;  // of the screen width, kept clear at each side
// A name of this many characters still fits one line of the entry box in every script (20
// ideographs take 500 of its 540 units), and reads well where the story puts it in its texts.
constexpr std::size_t kEntryCharacterLimit = 20;
const engine::Color kOptionTextColor = engine::Color::fromHex("#ff758b");

std::string storyFont() { return "fonts/" + Main::getLangLabel(Main::aFontType); }

} // namespace

// Call once, right after the component is added. Canvas sizes come before buildLayout, which
// derives everything from them, and the layout comes before changeScreen, which needs the nodes.
void PlayScreen_Script::firstStart() {
    storyDictionary = &Main::storyDictionary;
    storyDictionaryConfig = &Main::storyDictionaryConfig;
    engine::Node& self = node();
    layer_ = &self.addComponent<engine::ui::UILayer>();

    engine::SettingsStore& settings = settingsStore();
    slotName = settings.getString("SelectedSlotName");
    gamelanguage = settings.getString("gamelanguage");
    // After a fight the caller has already set storyStep, and the saved step must not replace it.
    if (!cameFromFight) storyStep = resumedStep(settings.getInt(slotStepKey(slotName)));

    _reviewManager = reviewPrompt();

    // The sizes are read only after this call, because it may change them.
    layer_->squareIfLandscape();
    canvasWidth = layer_->width();
    canvasHeight = layer_->height();

    // Squared in place for detectShake, so a second run on the same object would square it again.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting from the current reading keeps gravity from looking like a shake in the first
    // frames.
    lowPassValue = engine::input().acceleration();

    buildLayout();
    // All of these start hidden; delayShowButtons shows the options that lead somewhere, and
    // followTextEntry shows the text box.
    myTextBoxObject->setActive(false);
    myButton1->setActive(false);
    myButton2->setActive(false);
    mainImage->setActive(false);

    // PlayClick uses this pointer unchecked, so the source exists before the first step is played.
    audioSourceAction = &self.addComponent<engine::AudioSource>();
    changeScreen();
    addControlPanel();
}

// Fills the node and component pointers that the rest of the class uses unchecked. Needs layer_
// and both canvas sizes.
void PlayScreen_Script::buildLayout() {
    const float w = canvasWidth, h = canvasHeight;
    engine::Node& layerNode = layer_->node();

    mainImage = &engine::Node::create("mainImage", &layerNode);
    // A second name for the same node, not another picture: openStoryAfterFight moves the story
    // picture through it.
    rectTransform4 = mainImage;
    placeStoryPicture(*mainImage, w, h);
    buttonImage = &mainImage->addComponent<engine::ui::Image>();
    buttonImage->setSprite("drawable/witch");
    buttonImage->preserveAspect = true;

    mainLabel_Obj = &engine::Node::create("Text2", &layerNode);
    mainLabel_Obj->size = {w, h / 16};
    mainLabel_Obj->localPosition = {0, (h / 16) / 4 - h / 4, 0};
    mainLabel_text = &mainLabel_Obj->addComponent<engine::ui::Text>();
    mainLabel_text->fontPath = storyFont();
    mainLabel_text->alignment = engine::ui::TextAlignment::UpperCenter;
    mainLabel_text->lineSpacing = 1;
    // The text shrinks from maxSize as far as it must to fit. With w = 1080 the largest size is 54
    // times the font scale.
    mainLabel_text->bestFit = true;
    mainLabel_text->minSize = 0;
    mainLabel_text->maxSize = static_cast<int>(Main::aFontSize * w / 20);
    // The rounded corners and camera cut-outs of phones would clip glyphs at the edges.
    mainLabel_text->sideMargin = w * kStoryTextSideMargin;
    mainLabel_text->color = kStoryTextColor;
    for (const engine::Vec2 offset : {engine::Vec2{1, -1}, {-1, 2}, {2, -2}, {-2, -2}})
        mainLabel_text->shadows.push_back({offset});

    // The offsets are a little over half a button, which leaves a gap: for w = 1050, bw is 500,
    // the centres lie at 263 and -263, and about 26 units stay free between the buttons. button1
    // is the one at positive x.
    const float bw = w / 2.1f;
    myButton1 = &createOptionButton("button1", bw / 1.9f, text1);
    myButton2 = &createOptionButton("button2", -bw / 1.9f, text2);
    createTextBox();
}

// label is an output: it receives the new button's text component, so that text1 and text2 can be
// changed later without a search.
engine::Node& PlayScreen_Script::createOptionButton(const std::string& name, float x, engine::ui::Text*& label) {
    const float w = canvasWidth, h = canvasHeight;
    const float bw = w / 2.1f, bh = h / 8;
    engine::Node& button = engine::Node::create(name, &layer_->node());
    button.size = {bw, bh};
    // The inner cast drops the fraction. For h = 1920, bh is 240 and h / 2.35 is cut to 817, so y
    // is 120 - 817 = -697.
    button.localPosition = {x, bh / 2 - static_cast<float>(static_cast<int>(static_cast<double>(h) / 2.35)), 0};
    auto& image = button.addComponent<engine::ui::Image>();
    image.type = engine::ui::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = ButtonClicker::slicedPixelsPerUnitMultiplier(displayDpi());
    image.setSprite(kOptionSprite);
    // Required on both options: update, followTextEntry and delayShowButtons dereference this
    // component without a test.
    button.addComponent<TaluneObject>();
    engine::Node* self = &button;
    // The handler holds bare pointers to the screen and the button, so both must exist as long as
    // a click can reach it.
    button.addComponent<engine::ui::Button>().onClick.add([this, self] { buttonClickAnimation(self); });

    engine::Node& textNode = engine::Node::create("myText", &button);
    textNode.size = {bw, 2 * bh};
    label = &textNode.addComponent<engine::ui::Text>();
    label->fontPath = storyFont();
    label->color = kOptionTextColor;
    label->alignment = engine::ui::TextAlignment::MiddleCenter;
    label->fontSize = static_cast<int>(w / 25 * Main::aFontSize);
    // A label as wide as the button wraps inside the pill's outline.
    label->sideMargin = bw * ButtonClicker::kLabelSideMargin;
    return button;
}

// Stacks two texts in one box: the real input field, which takes the typing, and a readable copy,
// which followTextEntry refreshes while the field has the focus.
void PlayScreen_Script::createTextBox() {
    const float w = canvasWidth, h = canvasHeight;
    const float bw = w / 2.1f;
    myTextBoxObject = &engine::Node::create("myTextBox", &layer_->node());
    myTextBoxObject->size = {w, h / 10};
    myTextBoxObject->localPosition = {0, static_cast<float>(static_cast<int>(h / 4)), 0};
    myTextBoxObject->addComponent<engine::ui::Image>().color = {0, 0, 0, 0.8f};

    engine::Node& shown = engine::Node::create("imageObject", myTextBoxObject);
    shown.size = {w, h / 10};
    textscript0 = &shown.addComponent<engine::ui::Text>();
    // The prompt is ordinary text in the copy, not a feature of the field, so followTextEntry
    // clears it and onEntryEditEnded puts it back.
    textscript0->text = Main::getLangLabel("Click here..");
    textscript0->fontPath = storyFont();
    textscript0->alignment = engine::ui::TextAlignment::MiddleCenter;
    textscript0->color = {1, 1, 1, 1};
    textscript0->fontSize = static_cast<int>((bw / 10) * Main::aFontSize);

    // The field itself stays all but invisible: the player reads the typed text through
    // the shaped copy above, which shows Arabic and Persian names joined and in order.
    engine::Node& fieldNode = engine::Node::create("myInputFieldObject", myTextBoxObject);
    fieldNode.size = {w, h / 10};
    myInputField = &fieldNode.addComponent<engine::ui::InputField>();
    myInputField->characterLimit = kEntryCharacterLimit;
    engine::Node& fieldTextNode = engine::Node::create("textscript", &fieldNode);
    fieldTextNode.size = {w, h / 10};
    auto& fieldText = fieldTextNode.addComponent<engine::ui::Text>();
    fieldText.fontPath = storyFont();
    fieldText.alignment = engine::ui::TextAlignment::MiddleCenter;
    fieldText.color = {0, 0, 0, 1};
    // The bare font scale, not multiplied by a share of the width as elsewhere, keeps the field's
    // own text too small to notice.
    fieldText.fontSize = static_cast<int>(Main::aFontSize);
    myInputField->textComponent = engine::refOf(fieldText);
    // The caret marks the end of the text the player reads, not of the field's own.
    engine::ui::Caret::attach(*textscript0, *myInputField);
    myInputField->onEndEdit.add([this](const std::string&) { onEntryEditEnded(); });
}

// Fewer than three characters count as no entry, and the copy and the field are reset together so
// that they cannot disagree. Exactly three stay for further editing, although "Done" needs four.
void PlayScreen_Script::onEntryEditEnded() {
    if (characterCount(engine::trimBlanks(textscript0->text)) >= 3) return;
    textscript0->text = Main::getLangLabel("Click here..");
    myInputField->setText("");
}

void PlayScreen_Script::addControlPanel() {
    engine::Node& self = node();
    auto& panel = ControlPanel_Script::attachTo(self);
    panel.CreateControlPanel_HomeButtons();
    panel.CreateControlPanel_SettingButtons();
}

// With checkArAndPe set, text in other game languages is returned unchanged; without it, the text
// is shaped in every language.
std::string PlayScreen_Script::FixArabic(const std::string& aStromg, bool checkArAndPe) const {
    if (checkArAndPe && gamelanguage != "arabic" && gamelanguage != "persian") return aStromg;
    return shapeLines(aStromg);
}

void PlayScreen_Script::buttonClickAnimation(engine::Node* buttonObj) {
    // Reads and clears the flag in one step, so only the click that ends the long hold is dropped
    // and the next one counts.
    if (std::exchange(testModeHoldHeld_, false)) return;
    // changeScreen learns the choice from the node's name, so "button1" and "button2" must keep
    // their names.
    buttonName = buttonObj->name;
    changeScreen();
}

// Shows options but never hides one: "0" means that the option leads nowhere, and such a button is
// left as it is.
void PlayScreen_Script::delayShowButtons() {
    if (myButton1->getComponent<TaluneObject>()->stepAction != "0") myButton1->setActive(true);
    if (myButton2->getComponent<TaluneObject>()->stepAction != "0") myButton2->setActive(true);
}

// When no channel comes back, the earlier one stays in mainAudioBackgroundSource2 and the result
// is false.
bool PlayScreen_Script::loadBackAudio(const std::string& aPath) {
    auto* channel = preloadSound(node(), lastPathAudioLoad, aPath);
    if (channel) mainAudioBackgroundSource2 = channel;
    return channel != nullptr;
}

// One source serves all these sounds, so a new clip takes the place of the one before. Needs
// firstStart to have run.
void PlayScreen_Script::PlayClick(const std::string& mp3Path) {
    audioSourceAction->setClip(mp3Path);
    audioSourceAction->play();
}

namespace {
// Leaves the behaviour unstarted, so that a caller can set its fields before firstStart reads
// them.
PlayScreen_Script& createStoryScreen() {
    engine::Node& screen = engine::Node::create("PlayScreen");
    Main::PlayScreen_Object = screen.ref();
    return screen.addComponent<PlayScreen_Script>();
}
} // namespace

void openStoryScreen() { createStoryScreen().firstStart(); }

// Tells which pictures and sound the story will open with, without creating the screen or changing
// a setting.
StoryOpening storyOpening() {
    const engine::SettingsStore& settings = settingsStore();
    // Finds the saved step just as firstStart does; if the two differed, the answer would describe
    // another step than the one played.
    const int stored = settings.getInt(slotStepKey(settings.getString("SelectedSlotName")));
    const std::string step = std::to_string(stepAfterInputSkip(resumedStep(stored), settings.hasKey("Skip-Input")));
    return {stepOpeningPictures(Main::storyDictionaryConfig, step), stepSound(Main::storyDictionaryConfig, step)};
}

// The last hit stays on screen in place of the story picture, without drifting, until the
// story's next step.
void openStoryAfterFight(int step, const engine::Node& lastHitPicture) {
    PlayScreen_Script& story = createStoryScreen();
    // Both fields must be set before firstStart, which would otherwise load the step saved in the
    // slot.
    story.storyStep = step;
    story.cameFromFight = true;
    story.firstStart();

    // Has to follow firstStart, which creates the picture node; the flag makes update skip
    // driftPicture.
    story.freezPhotoMove = true;
    engine::Node& picture = *story.rectTransform4;
    picture.size = lastHitPicture.size;
    picture.localPosition = lastHitPicture.localPosition;
    picture.localScale = lastHitPicture.localScale;
    // The two pictures may have different parents, where equal local positions mean different
    // places. The world position is set after the local one and therefore decides.
    picture.setWorldPosition(lastHitPicture.worldPosition());
    picture.localRotation = lastHitPicture.localRotation;
    // The given node must carry an Image, because the pointer is used without a test.
    story.buttonImage->setSprite(lastHitPicture.getComponent<engine::ui::Image>()->spritePath());
}

} // namespace talune
