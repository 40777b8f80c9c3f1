/*
 * Checks the arithmetic that turns a picture and a rect into quads to draw, without a renderer.
 * Border widths are worked out first, then the rect is cut into slices or fitted to the picture's
 * aspect, and a sheet's frame number is turned into its part of the picture. Target rects are
 * centred on zero with y upwards; source rects are in picture pixels from the top left with y
 * downwards, so the two must not be mixed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/render/SpriteStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"

using engine::Rect;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::ImageQuad;
using engine::ui::ImageType;
using engine::ui::SpriteShape;

namespace {

struct BorderCase {
    const char* what;
    Vec2 rect;
    float border;        // pixels, the same on all four sides
    float spritePpu;
    float multiplier;
    float expected;      // drawn border on every side
};

// GoogleTest finds this overload through the namespace of BorderCase, so a failing row is printed
// by its name and not as raw bytes.
void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.what; }

class DrawnBorder : public testing::TestWithParam<BorderCase> {};

TEST_P(DrawnBorder, ScalesByDensityAndFitsTheRect) {
    const BorderCase& c = GetParam();
    const SpriteShape::Border px{c.border, c.border, c.border, c.border};
    const SpriteShape::Border drawn = engine::ui::drawnBorder(px, c.rect, c.spritePpu, c.multiplier, 100);
    // A NaN fails EXPECT_NEAR too, so the rows with a zero or infinite multiplier also demand a
    // usable number.
    EXPECT_NEAR(drawn.left, c.expected, 1e-3) << c.what;
    EXPECT_NEAR(drawn.bottom, c.expected, 1e-3) << c.what;
    EXPECT_NEAR(drawn.right, c.expected, 1e-3) << c.what;
    EXPECT_NEAR(drawn.top, c.expected, 1e-3) << c.what;
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Expected is border * 100 / spritePpu / multiplier, capped by the rect: 64 * 100 / 200 / 1 = 32.
// In "too narrow" the two corners want 128 of 100 units, so all four sides shrink by 100 / 128 to
// 50, although the height has room.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawnBorder,
    testing::Values(BorderCase{"native size", {400, 200}, 64, 100, 1, 64},
                    BorderCase{"multiplier 2 halves the border", {400, 200}, 64, 100, 2, 32},
                    BorderCase{"a denser picture draws smaller corners", {400, 200}, 64, 200, 1, 32},
                    BorderCase{"multiplier below 1 grows the border", {400, 300}, 64, 100, 0.5f, 128},
                    // Corners too wide for the rect shrink, the vertical ones with them.
                    BorderCase{"too narrow", {100, 200}, 64, 100, 1, 50},
                    BorderCase{"too low", {400, 100}, 64, 100, 1, 50},
                    BorderCase{"a vanishing multiplier is capped by the rect", {400, 200}, 64, 100, 0, 100},
                    // A display that reports no density gives an infinite multiplier.
                    BorderCase{"infinite multiplier draws no border", {400, 200}, 64, 100, kInfinity, 0}));

// Bottom means the smaller y and top the larger. For a source rect, whose rows count downwards,
// bottom is therefore the upper edge in the picture.
void expectRect(const Rect& r, float left, float right, float bottom, float top, const char* what) {
    EXPECT_NEAR(r.left(), left, 1e-3) << what;
    EXPECT_NEAR(r.right(), right, 1e-3) << what;
    EXPECT_NEAR(r.bottom(), bottom, 1e-3) << what;
    EXPECT_NEAR(r.top(), top, 1e-3) << what;
}

SpriteShape picture(float w, float h) {
    SpriteShape s;
    s.source = {{w / 2, h / 2}, {w, h}};
    return s;
}

TEST(NineSlice, CornersKeepTheirPixelsAndTheCentreStretches) {
    Image image;
    image.type = ImageType::Sliced;
    SpriteShape sprite = picture(256, 128);
    // Four different widths show up any swapped sides. The target is cut at x -140 and 120 and at
    // y -80 and 60; the source at x 10 and 226 and, from the top, at rows 40 and 108, which is 128
    // - 20.
    sprite.border = SpriteShape::Border{10, 20, 30, 40};  // left, bottom, right, top
    const auto quads = engine::ui::imageQuads(image, {300, 200}, sprite, 100);
    ASSERT_EQ(quads.size(), 9u);
    // Bottom row first, left to right; picture rows count downwards from its top.
    expectRect(quads[0].target, -150, -140, -100, -80, "bottom left, target");
    expectRect(quads[0].source, 0, 10, 108, 128, "bottom left, source");
    expectRect(quads[4].target, -140, 120, -80, 60, "centre, target");
    expectRect(quads[4].source, 10, 226, 40, 108, "centre, source");
    expectRect(quads[8].target, 120, 150, 60, 100, "top right, target");
    expectRect(quads[8].source, 226, 256, 0, 40, "top right, source");
    float area = 0;
    for (const ImageQuad& q : quads) area += q.target.size.x * q.target.size.y;
    EXPECT_NEAR(area, 300.0f * 200.0f, 1e-2) << "the pieces tile the rect";
}

TEST(NineSlice, SidesWithoutBorderAndSimpleFallback) {
    Image image;
    image.type = ImageType::Sliced;
    SpriteShape sprite = picture(100, 100);
    // Columns of no width give no quads, which leaves one column of three rows.
    sprite.border = SpriteShape::Border{0, 20, 0, 20};
    EXPECT_EQ(engine::ui::imageQuads(image, {300, 200}, sprite, 100).size(), 3u) << "a vertical three-slice";
    sprite.border.reset();
    const auto plain = engine::ui::imageQuads(image, {300, 200}, sprite, 100);
    ASSERT_EQ(plain.size(), 1u) << "a picture without border draws whole";
    expectRect(plain[0].target, -150, 150, -100, 100, "stretched");
}

TEST(SimpleImage, PreservedAspectFitsAndCentres) {
    struct Case {
        Vec2 picture, rect, expected;
    };
    // The smaller of the two side ratios sets the scale: 200 x 100 in 100 x 100 takes min(0.5, 1)
    // and gives 100 x 50; 50 x 100 in 300 x 300 takes min(6, 3) and gives 150 x 300.
    for (const Case& c : {Case{{200, 100}, {100, 100}, {100, 50}}, Case{{200, 100}, {300, 100}, {200, 100}},
                          Case{{50, 100}, {300, 300}, {150, 300}}}) {
        Image image;
        image.preserveAspect = true;
        const auto quads = engine::ui::imageQuads(image, c.rect, picture(c.picture.x, c.picture.y), 100);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].target.size, c.expected);
        EXPECT_EQ(quads[0].target.centre, (Vec2{0, 0}));
    }
    Image stretched;
    EXPECT_EQ(engine::ui::imageQuads(stretched, {300, 100}, picture(200, 100), 100)[0].target.size, (Vec2{300, 100}));
}

TEST(SpriteSheet, FramesReadLeftToRightTopToBottomAndStopAtTheLast) {
    // Frames are measured in the file's pixels, whatever size the pixels were decoded at.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 50, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    engine::render::SpritePicture sheet;
    // The file is 400 x 100 but the surface only 200 x 50. Four columns and two rows make frames
    // of 100 x 50 in file pixels; frame 5 is column 1 of row 1, and 9 is held to 5, the last of
    // six.
    sheet.width = 400, sheet.height = 100;
    sheet.surface = surface;
    sheet.meta.grid = engine::SpriteMeta::Grid{4, 2, 6};
    const SpriteShape second = sheet.shape(1);
    expectRect(second.source, 100, 200, 0, 50, "frame 1");
    const SpriteShape fifth = sheet.shape(5);
    expectRect(fifth.source, 100, 200, 50, 100, "frame 5, second row");
    expectRect(sheet.shape(9).source, 100, 200, 50, 100, "past the count: the last frame");
    SDL_FreeSurface(surface);
}

} // namespace
