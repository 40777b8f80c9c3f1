/*
 * Checks the ButtonClicker widget: its look at rest and pressed, the size and font of its label,
 * its sliced picture, and the click it posts to Main::ButtonClicked. makeButton puts a widget on a
 * shared layer, lets the test set its fields and then calls StartCreate, which builds the label
 * and the picture from them. ShellScene supplies the scene, the pointer and the frames. Values the
 * widget reads while it is built, such as Main::aFontSize or the display density, must therefore
 * be set before makeButton is called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UILayer.h"
#include "game/mainScripts/ButtonClicker.h"
#include "../engine/half_em_metrics.h"
#include "test_shell_harness.h"

using namespace shell_test;
using talune::ButtonClicker;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// A widget on a bare layer, configured by the test before StartCreate.
ButtonClicker& makeButton(const std::string& name, const std::function<void(ButtonClicker&)>& configure = {}) {
    // The layer is looked up first, so that two buttons made in one test lie on the same layer.
    engine::Node* layerNode = engine::Scene::current().find("Layer");
    if (!layerNode) layerNode = &engine::Node::create("Layer");
    auto* layer = layerNode->getComponent<engine::ui::UILayer>();
    if (!layer) layer = &layerNode->addComponent<engine::ui::UILayer>();
    auto& button = engine::Node::create(name).addComponent<ButtonClicker>();
    button.theMain = layer;
    button.buttonWidth = 200;
    button.buttonHeight = 80;
    // Runs after the defaults above, so a test can override the size. Without a configure function
    // the std::function is empty, and calling it would throw.
    if (configure) configure(button);
    button.StartCreate();
    return button;
}

engine::Color labelColour(ButtonClicker& button) { return button.myText1->getComponent<engine::ui::Text>()->color; }

struct ColourCase {
    const char* name;
    engine::Color text;
    engine::Color clicked;
    engine::Color pressed;
};

class PressedLabel : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PressedLabel, TakesTheLabelColourWhenThePressedColourIsLeftWhite) {
    ShellScene s;
    const ColourCase& c = GetParam();
    ButtonClicker& button = makeButton("b", [&](ButtonClicker& b) {
        b.aTextColor = c.text;
        b.aTextColorClicked = c.clicked;
    });
    // Pressed and not released, as the pressed look is what is checked.
    s.press(s.centreOf("b"));
    EXPECT_EQ(labelColour(button), c.pressed) << c.name;
    EXPECT_EQ(button.buttonImage1->spritePath(), "shapes/selected-button-choose-circle");
}

// White in aTextColorClicked means that no pressed colour was chosen, so the label keeps its own.
// The comparison has a tolerance: a channel off by 0.000001 still counts as white, while an alpha
// of 0.99 makes it a chosen colour.
INSTANTIATE_TEST_SUITE_P(Cases, PressedLabel, ::testing::Values(
    ColourCase{"black label, pressed colour left white", kBlack, kWhite, kBlack},
    ColourCase{"black label, pressed colour set to red", kBlack, kRed, kRed},
    ColourCase{"both left white", kWhite, kWhite, kWhite},
    ColourCase{"pressed colour white within the tolerance", kBlack, {1 - 1e-6f, 1, 1, 1 + 1e-6f}, kBlack},
    ColourCase{"a pressed colour just off white is kept", kBlack, {1, 1, 1, 0.99f}, {1, 1, 1, 0.99f}}));

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

struct FontCase {
    float width;
    float height;
    float fontSizeFactor;
    int fontSize;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.width << " wide, factor " << c.fontSizeFactor;
}

class LabelFontSize : public ::testing::TestWithParam<FontCase> {};

TEST_P(LabelFontSize, FollowsTheWidthTimesTheFactorTruncated) {
    ShellScene s;
    const FontCase& c = GetParam();
    Main::aFontSize = c.fontSizeFactor;
    ButtonClicker& button = makeButton("b", [&](ButtonClicker& b) {
        b.buttonWidth = c.width;
        b.buttonHeight = c.height;
    });
    EXPECT_EQ(button.myText1->getComponent<engine::ui::Text>()->fontSize, c.fontSize)
        << c.width << " wide, factor " << c.fontSizeFactor;
    // The label covers the whole button.
    EXPECT_EQ(button.myText1->size, (engine::Vec2{c.width, c.height}));
}

// The size is a tenth of width times factor, cut to a whole number: 270 * 1.3 / 10 is 35.1 and
// gives 35, and 135 gives 17.55 and so 17. The height plays no part, as the button 600 high shows.
// A width of 5 gives 0.65 and ends at size 0.
INSTANTIATE_TEST_SUITE_P(Cases, LabelFontSize, ::testing::Values(
    FontCase{400, 60, 1.3f, 52}, FontCase{400, 600, 1.0f, 40}, FontCase{270, 120, 1.3f, 35},
    FontCase{135, 120, 1.3f, 17}, FontCase{5, 40, 1.3f, 0}));

TEST(ButtonLabel, UsesTheFontOfTheCurrentLanguage) {
    ShellScene s("arabic");
    ButtonClicker& button = makeButton("b", [](ButtonClicker& b) { b.buttonText = "x"; });
    const auto& label = *button.myText1->getComponent<engine::ui::Text>();
    EXPECT_EQ(label.fontPath, "fonts/Noto Arabic");
    EXPECT_EQ(label.alignment, engine::ui::TextAlignment::MiddleCenter);
    EXPECT_EQ(label.text, "x");
}

// At factor 1.3 a 270-unit button has labels of size 35, a character 17.5 units wide here.
TEST(ButtonLabel, StaysOnOneLineInsideThePillsOutline) {
    ShellScene s;
    Main::aFontSize = 1.3f;
    ui_test::HalfEmMetrics metrics;
    constexpr float kOutlineAndAir = 12;
    struct Case {
        const char* label;
        int size;
    };
    // "Story Mode" has 10 characters, 175 units at size 35, and fits as it is. "Tungkol sa Amin"
    // has 15 and would take 262.5, leaving 3.75 on each side; at size 31 it takes 232.5 and leaves
    // 18.75. "German-Deutschland" has 18 and comes down to 26, which makes 234 units and leaves
    // 18.
    for (const Case& c : {Case{"Story Mode", 35}, Case{"Tungkol sa Amin", 31}, Case{"German-Deutschland", 26}}) {
        ButtonClicker& button = makeButton(c.label, [&](ButtonClicker& b) {
            b.buttonWidth = 270;
            b.buttonHeight = 120;
            b.buttonText = c.label;
        });
        const auto& label = *button.myText1->getComponent<engine::ui::Text>();
        // The layout carries the size after fitting, which can be smaller than the fontSize set on
        // the label.
        const engine::ui::TextLayout& layout = label.layout(button.myText1->size, metrics);
        EXPECT_EQ(layout.fontSize, c.size) << c.label;
        ASSERT_EQ(layout.lines.size(), 1u) << c.label;
        EXPECT_GE((270 - layout.lineWidths[0]) / 2, kOutlineAndAir) << c.label;
    }
}

struct DensityCase {
    float dpi;
    float multiplier;
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class SlicedPicture : public ::testing::TestWithParam<DensityCase> {};

// The multiplier falls as the density rises: 1.813 at 96 dots per inch is halved to 0.9065 at 192.
TEST_P(SlicedPicture, ScalesItsBordersByTheDisplayDensity) {
    ShellScene s;
    s.platform().device().dpi = GetParam().dpi;
    ButtonClicker& button = makeButton("b");
    EXPECT_EQ(button.buttonImage1->type, engine::ui::ImageType::Sliced);
    EXPECT_NEAR(button.buttonImage1->pixelsPerUnitMultiplier, GetParam().multiplier, 1e-5) << GetParam().dpi;
}

// A display that reports no density is taken as 96 dots per inch.
INSTANTIATE_TEST_SUITE_P(Cases, SlicedPicture, ::testing::Values(
    DensityCase{96, 1.813f}, DensityCase{192, 0.9065f}, DensityCase{0, 1.813f}));

TEST(ButtonClick, PostsTheNodeNameAtReleaseOnTheButton) {
    ShellScene s;
    makeButton("lang-french");
    s.press(s.centreOf("lang-french"));
    // Pressing alone posts nothing; the name arrives with the release.
    EXPECT_EQ(Main::ButtonClicked, "");
    s.release(s.centreOf("lang-french"));
    EXPECT_EQ(Main::ButtonClicked, "lang-french");
}

// The two buttons are 80 high and 400 apart, so neither click can hit the other. The mailbox holds
// a single name, and the second click overwrites the first.
TEST(ButtonClick, TheLastOfTwoClicksIsInTheMailbox) {
    ShellScene s;
    makeButton("first", [](ButtonClicker& b) { b.buttonPosition = {0, 200, 0}; });
    makeButton("second", [](ButtonClicker& b) { b.buttonPosition = {0, -200, 0}; });
    s.click("first");
    s.click("second");
    EXPECT_EQ(Main::ButtonClicked, "second");
}

TEST(ButtonClick, ReleasedElsewherePostsNothingAndRestsASecondAfterTheRelease) {
    ShellScene s;
    ButtonClicker& button = makeButton("b", [](ButtonClicker& b) { b.aTextColor = kRed; b.aTextColorClicked = kBlack; });
    s.press(s.centreOf("b"));
    // This point lies outside the button, so the press does not become a click.
    s.release({5, 5});
    EXPECT_EQ(Main::ButtonClicked, "");
    // The pressed look outlasts the release, even one that posted nothing.
    EXPECT_EQ(button.buttonImage1->spritePath(), "shapes/selected-button-choose-circle");

    s.frames(59);  // one frame short of a second after the release frame
    EXPECT_EQ(button.buttonImage1->spritePath(), "shapes/selected-button-choose-circle");
    EXPECT_EQ(labelColour(button), kBlack);
    // The sixtieth frame after the release completes the second, and picture and label colour go
    // back together.
    s.frames(1);
    EXPECT_EQ(button.buttonImage1->spritePath(), "shapes/button-start-screen");
    EXPECT_EQ(labelColour(button), kRed);
}

} // namespace
