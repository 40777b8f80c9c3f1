#pragma once
#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace engine::world {

// An axis-aligned bounding box in world units.
struct Bounds {
    Vec2 min, max;
    // Overlap with some area: boxes that only share an edge or a corner do not overlap, nor
    // does a box without area overlap anything.
    bool overlaps(const Bounds& o) const {
        return std::max(min.x, o.min.x) < std::min(max.x, o.max.x) && std::max(min.y, o.min.y) < std::min(max.y, o.max.y);
    }
};

// A box placed in the world: a rectangle of the node's local units taken through the node's
// world transform, so that it scales, turns and shears with the node and its parents. Depth
// plays no part: the world's contacts are flat.
class BoxShape {
public:
    // A rectangle of `size` centred on `offset`, both in the node's local units.
    static BoxShape place(const Affine& world, Vec2 size, Vec2 offset);

    const Bounds& bounds() const { return bounds_; }
    const std::array<Vec2, 4>& corners() const { return corners_; }

    // Overlap with some area, like Bounds::overlaps; exact for turned boxes too.
    bool overlaps(const BoxShape& other) const;
    // The point lies inside or on the edge.
    bool contains(Vec2 point) const;

private:
    std::array<Vec2, 4> corners_;  // in order around the box
    Bounds bounds_;
    bool axisAligned_ = true;
};

} // namespace engine::world
