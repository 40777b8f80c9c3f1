// The action views' titles and names fit their room: each keeps its size where it fits and
// shrinks to the room where it would not; a title's room is the backdrop's, or the screen's
// where that is narrower. Widths are the game's own estimate (half the font
// size a letter), so the cases are worked out with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/WorldText.h"
#include "game/actionScripts/ActionWorld.h"
#include "test_action_support.h"

namespace {

using engine::world::WorldText;

// A character size of 0.25 makes 40 font pixels one local unit.
WorldText textOf(const std::string& words, int fontSize) {
    WorldText text;
    text.text = words;
    text.characterSize = 0.25f;
    text.fontSize = fontSize;
    return text;
}

struct ShrinkCase {
    const char* text;
    int fontSize;
    float width;  // local units
    int expected;
};

class TextShrink : public testing::TestWithParam<ShrinkCase> {};

TEST_P(TextShrink, KeepsTheSizeWhereItFitsAndShrinksToTheRoomWhereNot) {
    WorldText text = textOf(GetParam().text, GetParam().fontSize);
    talune::shrinkToWidth(text, GetParam().width);
    EXPECT_EQ(text.fontSize, GetParam().expected);
}

// "Game Over" is 4.5 letters wide at half a font size each: at 160 that is 720 font pixels,
// 18 units.
INSTANTIATE_TEST_SUITE_P(Action, TextShrink,
                         testing::Values(ShrinkCase{"Game Over", 160, 20, 160},  // fits: kept
                                         ShrinkCase{"Game Over", 160, 18, 160},  // exactly fits
                                         ShrinkCase{"Game Over", 160, 9, 80},    // half the room
                                         ShrinkCase{"ab\nabcd", 100, 2, 40},     // the widest line decides
                                         ShrinkCase{"Game Over", 160, 0.001f, 1}));  // never below 1


// A title of the level-up view or the end screen: centred on a node of the view, which stands
// at twice its size on the camera. It fits within the backdrop's inner line however wide the
// screen is, and within the screen's sides (less a margin) where the screen is narrower.
struct TitleCase {
    int screenWidth;  // pixels, 960 high
    float room;       // the title's widest estimate, in the view's units
};

class TitleFit : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleFit, StaysInsideTheBackdropAndTheScreen) {
    action_test::ActionWorld world;
    engine::input().setScreenSize(GetParam().screenWidth, 960);
    engine::Node& view = engine::Node::create("view", world.camera);
    view.localScale = {2, 2, 0};
    engine::Node& title = engine::Node::create("viewTitleGameObject", &view);
    WorldText& text = title.addComponent<WorldText>();
    text.text = "A title far too long";  // 10 font sizes by the estimate
    text.characterSize = 0.25f;
    text.fontSize = 80;                   // 20 units wide
    talune::fitTitle(text);
    // Font sizes are whole: one less is a quarter unit narrower here.
    const float width = static_cast<float>(text.fontSize) * 10 / 40;
    EXPECT_LE(width, GetParam().room);
    EXPECT_GT(width, GetParam().room - 0.25f);
}

// At 540 x 960 the screen leaves 2 x 0.94 x 5.48 = 10.3 units: the backdrop decides. At
// 300 x 960 it leaves 2 x 0.94 x 3.05 = 5.7.
INSTANTIATE_TEST_SUITE_P(Action, TitleFit,
                         testing::Values(TitleCase{540, talune::kViewInnerWidth}, TitleCase{1080, talune::kViewInnerWidth},
                                         TitleCase{300, 5.73f}));

} // namespace
