// The action views' texts fit their room: a title or a name keeps its size where it fits and
// shrinks to the room where it would not; a description breaks into lines within its row and
// shrinks only when the lines would not fit the row's height. Widths are the game's own
// estimate (half the font size a letter), so the cases are worked out with it.
#include <gtest/gtest.h>

#include <sstream>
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

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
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

TEST(ActionTextWrap, ALongDescriptionGoesOnInMoreLinesWithinItsRowKeepingEveryWord) {
    const std::string words = "Fires at a random enemy, deals heavy damage and burns through the crowd";
    WorldText text = textOf(words, 40);
    talune::wrapToBox(text, 10, 10);  // 400 font pixels a line: 20 letters
    const auto broken = lines(text.text);
    EXPECT_GT(broken.size(), 1u);
    EXPECT_EQ(text.fontSize, 40) << "the lines fit the row's height, so the size is kept";
    std::string rejoined;
    for (const auto& line : broken) {
        EXPECT_LE(line.size() * 20, 400u) << line;
        rejoined += (rejoined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(rejoined, words);
}

TEST(ActionTextWrap, LinesThatWouldPassTheRowsHeightShrinkTheFont) {
    WorldText text = textOf("one two three four five six seven eight nine ten", 40);
    talune::wrapToBox(text, 5, 1.5f);  // room for one line of 40 px and a bit
    EXPECT_LT(text.fontSize, 40);
    const float lineAdvance = 1.25f * static_cast<float>(text.fontSize);
    EXPECT_LE(static_cast<float>(lines(text.text).size()) * lineAdvance, 1.5f * 40);
}

} // namespace
