#include "game/mainScripts/ButtonClicker.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

bool nearlyEqual(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// A display that reports no density is taken as the desktop's standard 96 dots per inch,
// which gives the same borders as a phone of that density.
constexpr float kStandardDpi = 96;

} // namespace

float ButtonClicker::slicedPixelsPerUnitMultiplier(float displayDpi) {
    const float dpi = displayDpi > 0 ? displayDpi : kStandardDpi;
    return kStandardDpi / dpi * 1.4f * 1.295f;
}

void ButtonClicker::StartCreate() {
    // A creator that sets only the label colour gets a pressed label of the same colour.
    if (nearlyEqual(aTextColorClicked, kOpaqueWhite)) aTextColorClicked = aTextColor;

    engine::Node& self = node();
    if (theMain) self.setParent(&theMain->node(), true);

    auto& button = self.addComponent<engine::ui::Button>();
    self.size = {buttonWidth, buttonHeight};
    self.localPosition = buttonPosition;

    buttonImage1 = &self.addComponent<engine::ui::Image>();
    buttonImage1->setSprite("shapes/" + buttonSprite);
    buttonImage1->type = engine::ui::ImageType::Sliced;
    buttonImage1->pixelsPerUnitMultiplier = slicedPixelsPerUnitMultiplier(Main::displayDpi());

    myText1 = &engine::Node::create("myText", &self);
    auto& label = myText1->addComponent<engine::ui::Text>();
    label.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    label.color = aTextColor;
    label.text = buttonText;
    label.alignment = engine::ui::TextAlignment::MiddleCenter;
    label.fontSize = static_cast<int>(buttonWidth / 10 * Main::aFontSize);
    // A label stays on one line and never breaks inside a word (the language names are
    // single long words): one too wide for the button at its size is drawn smaller.
    label.wrap = false;
    label.bestFit = true;
    label.maxSize = label.fontSize;
    label.minSize = label.fontSize / 2;
    label.sideMargin = buttonWidth * kLabelSideMargin;
    myText1->size = self.size;
    myText1->localPosition = {0, 0, 0};

    button.onPointerDown.add([this] { OnPointerDown(); });
    button.onClick.add([this] { TaskOnClick(); });
}

void ButtonClicker::TaskOnClick() {
    engine::logDebug("TaskOnClick!");
    Main::ButtonClicked = node().name;
}

void ButtonClicker::OnPointerDown() {
    engine::logDebug("OnPointerDown!");
    buttonImage1->setSprite("shapes/" + clickedSprite);
    myText1->getComponent<engine::ui::Text>()->color = aTextColorClicked;
}

void ButtonClicker::ResetButtonSprite() {
    buttonImage1->setSprite("shapes/" + buttonSprite);
    myText1->getComponent<engine::ui::Text>()->color = aTextColor;
}

void ButtonClicker::update() {
    // Every release anywhere restores the resting look a second later, so a press that
    // ends off the button does not leave it looking pressed.
    if (buttonImage1 && engine::input().pointerUp()) invoke(&ButtonClicker::ResetButtonSprite, 1.0);
}

} // namespace talune
