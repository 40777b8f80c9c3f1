/*
 * Turns the scene tree into a flat, sorted list of what to draw. collectWorld walks down from the
 * roots with the world-to-view transform, each node multiplying its own transform onto its
 * parent's. Enabled sprites and texts within the camera's depths are kept if their bounds meet the
 * screen, then sorted with drawsBefore. The list holds plain pointers into the scene, so it must
 * not outlive the nodes and components it names.
 */
#include "engine/world/WorldDrawList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

namespace engine::world {
namespace {

struct Walk {
    const Camera& camera;
    Vec2 screen;
    const ItemBounds& bounds;
    std::vector<WorldItem>& out;
    std::uint32_t sequence = 0;

    void offer(WorldItem item) {
        // Numbered before the tests below, so dropped items leave gaps but the rest keep their
        // scene order.
        item.sequence = sequence++;
        const auto rect = bounds(item);
        if (rect && onScreen(*rect, item.toView, screen)) out.push_back(item);
    }

    // Transforms are carried down the tree rather than asked of each node, which would
    // climb to the root every time.
    void visit(const Node& node, const Affine& parentToView, float parentDepth) {
        // The children are not visited either, so an inactive node hides its whole subtree.
        if (!node.activeSelf()) return;
        const Affine toView = parentToView * node.localTransform();
        const float depth = parentDepth + node.localPosition.z;
        // Skips only this node's own items: a child adds its own z and may be back within the
        // camera's depths.
        if (camera.seesDepth(depth)) {
            for (const auto& component : node.components()) {
                if (!component->enabled()) continue;
                if (const auto* sprite = dynamic_cast<const WorldSprite*>(component.get()))
                    offer({&node, sprite, nullptr, toView, depth, sprite->sortingOrder});
                else if (const auto* text = dynamic_cast<const WorldText*>(component.get()))
                    offer({&node, nullptr, text, toView, depth, text->sortingOrder});
            }
        }
        for (const auto& child : node.children()) visit(*child, toView, depth);
    }
};

bool drawsBefore(const WorldItem& a, const WorldItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // At equal sorting order, depth 5 comes before depth 2, which is then drawn over it.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

} // namespace

Affine worldToView(const Camera& camera, Vec2 screenSize) {
    const float k = camera.pixelsPerUnit(screenSize);
    const Vec3 p = camera.position();
    // With k = 100 and the camera at (2, 1), world point (3, 1) lands at (100, 0).
    return {k, 0, 0, k, -p.x * k, -p.y * k};
}

bool onScreen(const Rect& local, const Affine& toView, Vec2 screenSize) {
    const Vec2 corners[4] = {toView.apply({local.left(), local.bottom()}), toView.apply({local.right(), local.bottom()}),
                             toView.apply({local.right(), local.top()}), toView.apply({local.left(), local.top()})};
    // A turned or mirrored rectangle is judged by the upright box around its four corners.
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    const Vec2 half = screenSize * 0.5f;
    // Strict comparisons: a rectangle that only touches the screen's edge is left out.
    return right > -half.x && left < half.x && top > -half.y && bottom < half.y;
}

void collectWorld(const Scene& scene, const Camera& camera, Vec2 screenSize, const ItemBounds& bounds,
                  std::vector<WorldItem>& out) {
    out.clear();
    Walk walk{camera, screenSize, bounds, out};
    const Affine toView = worldToView(camera, screenSize);
    for (const auto& root : scene.roots()) walk.visit(*root, toView, 0);
    // Scene order breaks ties, so the order is total and a plain sort is stable.
    std::sort(out.begin(), out.end(), drawsBefore);
}

} // namespace engine::world
