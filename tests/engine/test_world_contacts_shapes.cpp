// The exact overlap of two boxes placed in the world, turned, scaled and sheared.
#include <gtest/gtest.h>

#include "engine/world/BoxShape.h"

using engine::Affine;
using engine::Vec2;
using engine::world::BoxShape;

namespace {

TEST(BoxShapeOverlap, NeedsSomeAreaInCommon) {
    struct Case {
        const char* what;
        Affine a, b;
        Vec2 sizeA, sizeB;
        bool overlaps;
    };
    const auto at = [](float x, float y, float degrees = 0, Vec2 scale = {1, 1}) {
        return Affine::trs({x, y}, degrees, scale);
    };
    const Case cases[] = {
        {"same place", at(0, 0), at(0, 0), {1, 1}, {1, 1}, true},
        {"edges touch", at(0, 0), at(1, 0), {1, 1}, {1, 1}, false},
        {"corners touch", at(0, 0), at(1, 1), {1, 1}, {1, 1}, false},
        {"just inside", at(0, 0), at(0.99f, 0.99f), {1, 1}, {1, 1}, true},
        {"one inside the other", at(0, 0), at(0.1f, 0.1f), {10, 10}, {1, 1}, true},
        {"no width", at(0, 0), at(0, 0), {0, 1}, {1, 1}, false},
        // A diamond whose bounds overlap a box's corner while the shapes do not.
        {"turned, bounds only", at(0, 0), at(1.2f, 1.2f, 45), {1, 1}, {1, 1}, false},
        {"turned, corner in", at(0, 0), at(1.1f, 0, 45), {1, 1}, {1, 1}, true},
        {"both turned", at(0, 0, 30), at(1.05f, 0, 30), {1, 1}, {1, 1}, true},
        {"both turned apart", at(0, 0, 30), at(1.2f, 0, 30), {1, 1}, {1, 1}, false},
        {"scaled to reach", at(0, 0, 0, {3, 1}), at(1.4f, 0), {1, 1}, {1, 1}, true},
        {"mirrored", at(0, 0, 0, {-1, 1}), at(0.9f, 0), {1, 1}, {1, 1}, true},
        // A turned child of a stretched parent is sheared: its corner misses the other box.
        {"sheared", Affine::trs({0, 0}, 0, {4, 1}) * at(0, 0, 45), at(2.3f, 0.5f), {1, 1}, {0.2f, 0.2f}, false},
        {"sheared, inside", Affine::trs({0, 0}, 0, {4, 1}) * at(0, 0, 45), at(1.5f, 0), {1, 1}, {0.2f, 0.2f}, true},
    };
    for (const Case& c : cases) {
        const BoxShape a = BoxShape::place(c.a, c.sizeA, {0, 0});
        const BoxShape b = BoxShape::place(c.b, c.sizeB, {0, 0});
        EXPECT_EQ(a.overlaps(b), c.overlaps) << c.what;
        EXPECT_EQ(b.overlaps(a), c.overlaps) << c.what << " (other way round)";
    }
}

TEST(BoxShapeOverlap, OffsetIsInTheNodesUnits) {
    const BoxShape box = BoxShape::place(Affine::trs({10, 0}, 90, {2, 2}), {1, 1}, {1, 0});
    // Offset (1, 0) scaled by 2 and turned a quarter: the box stands around (10, 2).
    EXPECT_TRUE(box.contains({10, 2}));
    EXPECT_TRUE(box.contains({10.99f, 2.99f}));
    EXPECT_FALSE(box.contains({12, 0}));
    EXPECT_NEAR(box.bounds().min.y, 1, 1e-5);
    EXPECT_NEAR(box.bounds().max.y, 3, 1e-5);
}

} // namespace
