// Where the lines of a world text stand round its anchor point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/world/WorldText.h"

using engine::Vec2;
using engine::world::TextAnchor;

namespace {

struct AnchorCase {
    TextAnchor anchor;
    // Relative to the anchor point, with y upwards. For UpperLeft the point is the line's upper
    // left corner, so the centre lies half the width to the right and half the height down: (20,
    // -5).
    Vec2 single;  // centre of a 40 x 10 line
};

class WorldTextAnchors : public testing::TestWithParam<AnchorCase> {};

INSTANTIATE_TEST_SUITE_P(
    Nine, WorldTextAnchors,
    testing::Values(AnchorCase{TextAnchor::UpperLeft, {20, -5}}, AnchorCase{TextAnchor::UpperCenter, {0, -5}},
                    AnchorCase{TextAnchor::UpperRight, {-20, -5}}, AnchorCase{TextAnchor::MiddleLeft, {20, 0}},
                    AnchorCase{TextAnchor::MiddleCenter, {0, 0}}, AnchorCase{TextAnchor::MiddleRight, {-20, 0}},
                    AnchorCase{TextAnchor::LowerLeft, {20, 5}}, AnchorCase{TextAnchor::LowerCenter, {0, 5}},
                    AnchorCase{TextAnchor::LowerRight, {-20, 5}}));

TEST_P(WorldTextAnchors, OneLineStandsOnItsAnchorPoint) {
    // The 12 is the distance from one line to the next and has no effect on a single line.
    const auto centres = engine::world::anchoredLineCentres(GetParam().anchor, {40}, 10, 12);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(centres[0], GetParam().single);
}

// Two lines, 40 and 20 wide, 10 high, 12 apart: a block 22 high.
TEST(WorldTextLines, LinesGoDownAndLineUpOnTheAnchorsSide) {
    using Centres = std::vector<Vec2>;
    // Each line is aligned by its own width: the second is 20 wide, so its centre is at 10, and it
    // lies 12 below the first, at -17.
    EXPECT_EQ(engine::world::anchoredLineCentres(TextAnchor::UpperLeft, {40, 20}, 10, 12), (Centres{{20, -5}, {10, -17}}));
    // The block is centred on the point, so its top is at 11. The first line's centre is then 11 -
    // 5 = 6, and the second's 6 - 12 = -6.
    EXPECT_EQ(engine::world::anchoredLineCentres(TextAnchor::MiddleRight, {40, 20}, 10, 12),
              (Centres{{-20, 6}, {-10, -6}}));
    // The block's bottom is at 0, so the last line's centre is at 5 and the first is 12 above it.
    EXPECT_EQ(engine::world::anchoredLineCentres(TextAnchor::LowerCenter, {40, 20}, 10, 12), (Centres{{0, 17}, {0, 5}}));
    EXPECT_TRUE(engine::world::anchoredLineCentres(TextAnchor::MiddleCenter, {}, 10, 12).empty());
}

TEST(WorldTextSize, TenFontPixelsMakeTheCharacterSize) {
    EXPECT_FLOAT_EQ(engine::world::worldUnitsPerFontPixel(1) * 10, 1);
    // A character size of 0.25 makes a font pixel 0.025 units, and 76 of them make 1.9.
    EXPECT_FLOAT_EQ(76 * engine::world::worldUnitsPerFontPixel(0.25f), 1.9f) << "the action clock: 1.9 units high";
}

} // namespace
