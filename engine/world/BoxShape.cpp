#include "engine/world/BoxShape.h"

#include <algorithm>

namespace engine::world {
namespace {

struct Interval {
    float lo, hi;
};

Interval project(const std::array<Vec2, 4>& corners, Vec2 axis) {
    Interval r{corners[0].x * axis.x + corners[0].y * axis.y, 0};
    r.hi = r.lo;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float p = corners[i].x * axis.x + corners[i].y * axis.y;
        r.lo = std::min(r.lo, p);
        r.hi = std::max(r.hi, p);
    }
    return r;
}

// A box under an affine transform is a parallelogram: the normals of two neighbouring
// edges are all the axes it can be separated along.
std::array<Vec2, 2> edgeNormals(const std::array<Vec2, 4>& c) {
    const Vec2 e0 = c[1] - c[0], e1 = c[3] - c[0];
    return {Vec2{-e0.y, e0.x}, Vec2{-e1.y, e1.x}};
}

// Separated along the axis, or only touching. A zero axis (an edge of no length) projects
// everything onto one point, so a box without area overlaps nothing.
bool separatedAlong(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b, Vec2 axis) {
    const Interval pa = project(a, axis), pb = project(b, axis);
    return pa.hi <= pb.lo || pb.hi <= pa.lo;
}

} // namespace

BoxShape BoxShape::place(const Affine& world, Vec2 size, Vec2 offset) {
    BoxShape s;
    const Vec2 h = size * 0.5f;
    s.corners_ = {world.apply({offset.x - h.x, offset.y - h.y}), world.apply({offset.x + h.x, offset.y - h.y}),
                  world.apply({offset.x + h.x, offset.y + h.y}), world.apply({offset.x - h.x, offset.y + h.y})};
    s.bounds_ = {s.corners_[0], s.corners_[0]};
    for (const Vec2 p : s.corners_) {
        s.bounds_.min = {std::min(s.bounds_.min.x, p.x), std::min(s.bounds_.min.y, p.y)};
        s.bounds_.max = {std::max(s.bounds_.max.x, p.x), std::max(s.bounds_.max.y, p.y)};
    }
    s.axisAligned_ = world.b == 0 && world.c == 0;
    return s;
}

bool BoxShape::overlaps(const BoxShape& other) const {
    if (!bounds_.overlaps(other.bounds_)) return false;
    if (axisAligned_ && other.axisAligned_) return true;
    for (const Vec2 axis : edgeNormals(corners_))
        if (separatedAlong(corners_, other.corners_, axis)) return false;
    for (const Vec2 axis : edgeNormals(other.corners_))
        if (separatedAlong(corners_, other.corners_, axis)) return false;
    return true;
}

bool BoxShape::contains(Vec2 point) const {
    const std::array<Vec2, 4> dot{point, point, point, point};
    for (const Vec2 axis : edgeNormals(corners_)) {
        const Interval box = project(corners_, axis), p = project(dot, axis);
        if (p.lo < box.lo || p.lo > box.hi) return false;
    }
    return true;
}

} // namespace engine::world
