#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Image;

// What the geometry needs to know of a picture, in pixels of the picture file (origin top
// left, y down).
struct SpriteShape {
    Rect source;              // the frame's rectangle in the picture (the whole picture if no grid)
    float pixelsPerUnit = 100;
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    std::optional<Border> border;
};

// One piece of a drawn image: where it goes in the node's local space (centre-based, y up)
// and which pixels of the picture it shows (picture pixels, y down).
struct ImageQuad {
    Rect target;
    Rect source;
};

// The pieces that draw `image` into a rect of `rectSize`: one for a simple image (fitted
// when it keeps its aspect), up to nine for a sliced one. Pieces with no area are left out.
std::vector<ImageQuad> imageQuads(const Image& image, Vec2 rectSize, const SpriteShape& sprite,
                                  float referencePixelsPerUnit);

// The border of a sliced image as drawn, in local units (left, bottom, right, top). Corners
// that would not fit the rect are scaled down together, keeping their proportions.
SpriteShape::Border drawnBorder(const SpriteShape::Border& pixels, Vec2 rectSize, float spritePixelsPerUnit,
                                float multiplier, float referencePixelsPerUnit);

// The rect a picture of `pictureSize` takes when fitted into `rectSize`, centred.
Vec2 fittedSize(Vec2 pictureSize, Vec2 rectSize);

} // namespace engine::ui
