// The action views' titles and names fit their room: each keeps its size where it fits and
// shrinks to the room where it would not. Widths are the game's own estimate (half the font
// size a letter), so the cases are worked out with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/WorldText.h"
#include "game/actionScripts/ActionWorld.h"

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

} // namespace
