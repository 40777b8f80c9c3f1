// The caret of a text field: where it stands in the text the player reads, and when it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Frame.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/Caret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "half_em_metrics.h"

using engine::Vec2;
using engine::ui::Caret;
using engine::ui::Text;
using engine::ui::TextAlignment;

namespace {

// Size 10 in a 200 x 40 rect: 5 units a character, lines 12 high and 15 apart; the caret is
// 2 wide and stands 2 apart from the last letter.
constexpr Vec2 kRect{200, 40};

// The result is in display order, so an Arabic line ends at its left. Leaving out the vowel marks
// leaves only letters to measure.
std::string shapedArabic(const std::string& logical) {
    return engine::shapeForDisplay(logical, {.keepDiacritics = false, .hindiDigits = true});
}

TEST(CaretPlace, AfterTheLastCharacterOnTheSideTheLineEnds) {
    struct Case {
        const char* what;
        std::string text;
        TextAlignment alignment;
        float rectWidth;
        Vec2 centre;
    };
    const std::string arabic = shapedArabic("سارا");  // four letters, 20 units
    const Case cases[] = {
        {"empty, centred: where the first letter goes", "", TextAlignment::MiddleCenter, 200, {0, 0}},
        {"empty, top left: at the left edge of the first line", "", TextAlignment::UpperLeft, 200, {-99, 14}},
        {"empty, right: at the right edge", "", TextAlignment::MiddleRight, 200, {99, 0}},
        {"Latin, centred: right of the word", "Mira", TextAlignment::MiddleCenter, 200, {13, 0}},
        {"Latin, top left", "Mira", TextAlignment::UpperLeft, 200, {-77, 14}},
        {"Latin, bottom: on the bottom line", "Mira", TextAlignment::LowerCenter, 200, {13, -14}},
        {"Latin, right: kept inside the rect", "Mira", TextAlignment::MiddleRight, 200, {99, 0}},
        {"Arabic, centred: left of the word, where it ends", arabic, TextAlignment::MiddleCenter, 200, {-13, 0}},
        {"Arabic, top right", arabic, TextAlignment::UpperRight, 200, {77, 14}},
        {"Arabic, top left: kept inside the rect", arabic, TextAlignment::UpperLeft, 200, {-99, 14}},
        // "aaaa bbbb" (45 units) over "cccc" (20): a block 27 high, the last line's middle 7.5 down.
        {"wrapped: after the last line", "aaaa bbbb cccc", TextAlignment::MiddleCenter, 50, {13, -7.5f}},
    };
    // A new text for each case, so no setting carries over.
    for (const Case& c : cases) {
        Text text;
        text.text = c.text;
        text.fontSize = 10;
        text.alignment = c.alignment;
        ui_test::HalfEmMetrics metrics;
        const engine::Rect at = engine::ui::caretRect(text, {c.rectWidth, kRect.y}, metrics);
        EXPECT_FLOAT_EQ(at.centre.x, c.centre.x) << c.what;
        EXPECT_FLOAT_EQ(at.centre.y, c.centre.y) << c.what;
        EXPECT_FLOAT_EQ(at.size.x, 2) << c.what;
        EXPECT_FLOAT_EQ(at.size.y, 12) << c.what << ": a line high";
    }
}

TEST(CaretPlace, KeepsToTheLettersAsDrawnAndGrowsWithTheSize) {
    // Lines twice the font size, 80 at size 40, so a caret that took the height of the line would
    // be told from one that keeps to the letters.
    struct TallLines : ui_test::HalfEmMetrics {
        float lineHeight(const engine::ui::FontKey& font) override { return 2.0f * static_cast<float>(font.size); }
    };
    TallLines metrics;
    Text text;
    text.text = "Mira";
    text.fontSize = 40;
    text.alignment = TextAlignment::MiddleCenter;
    const engine::Rect at = engine::ui::caretRect(text, {400, 100}, metrics);
    EXPECT_FLOAT_EQ(at.size.y, 50) << "the letters' height, not the line's 80";
    EXPECT_FLOAT_EQ(at.centre.y, 0) << "in the middle of the line";
    EXPECT_FLOAT_EQ(at.size.x, 3) << "40 / 14, rounded";
    // Half of the 80 unit word, the gap, which is as wide as the caret here, and half the caret.
    EXPECT_FLOAT_EQ(at.centre.x, 40 + 3 + 1.5f);

    // A fallback font's letters drawn 10 above the line's top and 60 high: the caret keeps to
    // the middle of what is drawn.
    const engine::Rect drawn = engine::ui::caretRect(text, {400, 100}, metrics, engine::ui::DrawnLine{10, 60});
    // The line's top is 40 above the middle; the letters start 10 higher, at 50, and their middle
    // is 30 below that, at 20. Only the place follows the drawn line: the height stays 50.
    EXPECT_FLOAT_EQ(drawn.centre.y, 40 + 10 - 30);
    EXPECT_FLOAT_EQ(drawn.size.y, 50);
    text.text.clear();
    EXPECT_FLOAT_EQ(engine::ui::caretRect(text, {400, 100}, metrics, engine::ui::DrawnLine{10, 60}).centre.y, 0)
        << "no text: no drawn line to keep to";
}

// The field and the text that shows it sit on separate nodes, so the field can be destroyed while
// the caret is still there to be asked. The scene holds the nodes, and the pointers here own
// nothing.
struct FieldWithCaret {
    engine::Scene scene;
    engine::Input in;
    engine::ui::InputField* field = nullptr;
    Caret* caret = nullptr;

    FieldWithCaret() {
        engine::Node& fieldNode = scene.createNode("inputfield");
        field = &fieldNode.addComponent<engine::ui::InputField>();
        Text& shown = scene.createNode("shown").addComponent<Text>();
        caret = &Caret::attach(shown, *field);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::runFrame(scene, in);
    }
    // Asks for the scene's current frame, so the answer changes only as frames() runs.
    bool shown() const { return caret->shownAt(scene.frame()); }
};

TEST(CaretBlink, HalfASecondShownAndHiddenOnTheFrameClockWhileTheFieldTakesTheKeys) {
    FieldWithCaret s;
    EXPECT_FALSE(s.shown()) << "no focus, no caret";
    // The focus then falls on frame 7, so a blink counted from the start of the scene instead of
    // from the focus would fail.
    s.frames(7);
    s.field->activate();
    // Two and a half blinks of 60 frames, 30 shown and 30 hidden. The check comes before the step,
    // so frame 0 is the moment of the focus.
    for (int frame = 0; frame < 150; ++frame) {
        EXPECT_EQ(s.shown(), frame % 60 < 30) << "frame " << frame << " since the focus";
        s.frames(1);
    }
    // Runs 10 more frames, to frame 160 since the focus. That is 40 into a blink, in the hidden
    // half, so the change below has something to turn on.
    s.frames(40 - 150 % 60);
    ASSERT_FALSE(s.shown());
    s.field->setText("M");
    EXPECT_TRUE(s.shown()) << "a change shows it at once";
    s.frames(29);
    EXPECT_TRUE(s.shown()) << "and counts the blink from there";
    s.frames(1);
    EXPECT_FALSE(s.shown());
    s.field->endEdit();
    // Lands 60 frames after the change, where a blink still running would show the caret again.
    s.frames(30);
    EXPECT_FALSE(s.shown()) << "the edit is over: never shown";
    s.field->node().destroy();
    // Runs a frame with the field destroyed, and the caret must cope without it.
    s.frames(1);
    EXPECT_FALSE(s.shown()) << "its field is gone";
}

} // namespace
