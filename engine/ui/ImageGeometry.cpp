/*
 * Works out which part of a picture goes where in a node's rect, and draws nothing itself. A
 * simple image, or one without a border, becomes a single quad, sized by fittedSize when it keeps
 * its aspect. For the others imageQuads takes the border from drawnBorder and cuts the rect and
 * the picture into matching grids of three by three.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Image.h"

namespace engine::ui {
namespace {
// Below this the multiplier would blow the border up without bound.
constexpr float kSmallestMultiplier = 0.01f;

Rect spanRect(float left, float right, float bottom, float top) {
    return {{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
}
} // namespace

// A border of 20 pixels at 100 pixels per unit, multiplier 2 and reference 100 has k = 100 / 200 =
// 0.5 and is drawn 10 units wide.
SpriteShape::Border drawnBorder(const SpriteShape::Border& px, Vec2 rectSize, float spritePixelsPerUnit,
                                float multiplier, float referencePixelsPerUnit) {
    const float density = std::max(spritePixelsPerUnit, 1e-3f) * std::max(multiplier, kSmallestMultiplier);
    float k = referencePixelsPerUnit / density;
    if (!std::isfinite(k)) k = 0;
    const float across = (px.left + px.right) * k, upDown = (px.bottom + px.top) * k;
    // One factor serves both axes, so corners keep their shape. Left and right borders of 30 units
    // each in a rect 40 wide give 40 / 60, and each shrinks to 20.
    float fit = 1;
    if (across > rectSize.x && across > 0) fit = std::min(fit, std::max(rectSize.x, 0.0f) / across);
    if (upDown > rectSize.y && upDown > 0) fit = std::min(fit, std::max(rectSize.y, 0.0f) / upDown);
    k *= fit;
    return {px.left * k, px.bottom * k, px.right * k, px.top * k};
}

Vec2 fittedSize(Vec2 picture, Vec2 rect) {
    if (picture.x <= 0 || picture.y <= 0 || rect.x <= 0 || rect.y <= 0) return {0, 0};
    const float aspect = picture.x / picture.y;
    // A 200 x 100 picture in a 300 x 100 rect is bound by the height and takes 200 x 100; in a 100
    // x 100 rect the width binds and it takes 100 x 50.
    if (rect.x / rect.y > aspect) return {rect.y * aspect, rect.y};
    return {rect.x, rect.x / aspect};
}

std::vector<ImageQuad> imageQuads(const Image& image, Vec2 rectSize, const SpriteShape& sprite,
                                  float referencePixelsPerUnit) {
    std::vector<ImageQuad> quads;
    const Rect& src = sprite.source;
    if (image.type == ImageType::Simple || !sprite.border) {
        const Vec2 size = image.preserveAspect ? fittedSize(src.size, rectSize) : rectSize;
        if (size.x > 0 && size.y > 0) quads.push_back({{{0, 0}, size}, src});
        return quads;
    }
    const SpriteShape::Border& px = *sprite.border;
    const SpriteShape::Border drawn =
        drawnBorder(px, rectSize, sprite.pixelsPerUnit, image.pixelsPerUnitMultiplier, referencePixelsPerUnit);
    const float w = rectSize.x / 2, h = rectSize.y / 2;
    // Columns left to right and rows from the bottom up, in the target and in the picture.
    // Picture rows run downwards, so its visual bottom edge is the largest y.
    const float pictureTop = src.centre.y - src.size.y / 2, pictureBottom = src.centre.y + src.size.y / 2;
    const std::array<float, 4> tx{-w, -w + drawn.left, w - drawn.right, w};
    const std::array<float, 4> ty{-h, -h + drawn.bottom, h - drawn.top, h};
    const std::array<float, 4> sx{src.left(), src.left() + px.left, src.right() - px.right, src.right()};
    const std::array<float, 4> sy{pictureBottom, pictureBottom - px.bottom, pictureTop + px.top, pictureTop};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect target = spanRect(tx[col], tx[col + 1], ty[row], ty[row + 1]);
            // sy falls as the row rises, so the upper edge goes in first to keep the height
            // positive.
            const Rect source = spanRect(sx[col], sx[col + 1], sy[row + 1], sy[row]);
            if (target.size.x <= 0 || target.size.y <= 0 || source.size.x <= 0 || source.size.y <= 0) continue;
            quads.push_back({target, source});
        }
    }
    return quads;
}

} // namespace engine::ui
