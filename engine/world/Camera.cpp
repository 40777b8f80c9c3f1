/*
 * Maps between world units and screen pixels for a flat view that never turns, and picks the
 * camera that draws a scene. Both directions rest on one scale, pixels per unit, taken from the
 * screen's height alone. Nothing is cached: each call reads the node's current world position.
 */
#include "engine/world/Camera.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::world {

namespace {
// Depth first in creation order, stopping at the first: the main camera is usually a root
// made early, found without walking the whole scene.
Camera* firstMainCamera(const std::vector<std::shared_ptr<Node>>& nodes) {
    for (const auto& node : nodes) {
        // This passes over the whole subtree, so an active child of an inactive node is not found
        // either.
        if (!node->activeSelf()) continue;
        if (node->tag == Camera::kMainTag) {
            if (auto* camera = node->getComponent<Camera>(); camera && camera->enabled()) return camera;
        }
        if (Camera* found = firstMainCamera(node->children())) return found;
    }
    return nullptr;
}
} // namespace

Camera* Camera::main(const Scene& scene) { return firstMainCamera(scene.roots()); }

Vec3 Camera::position() const { return node().worldPosition(); }

// With a half height of 5, a screen 1000 pixels high gives 100. A half height of zero or less
// gives 0, which the callers that divide by the scale test for.
float Camera::pixelsPerUnit(Vec2 screenSize) const {
    return orthographicHalfHeight > 0 ? screenSize.y / (2 * orthographicHalfHeight) : 0;
}

Rect Camera::view(Vec2 screenSize) const {
    const Vec3 p = position();
    const float k = pixelsPerUnit(screenSize);
    const float width = k > 0 ? screenSize.x / k : 0;
    return {{p.x, p.y}, {width, 2 * orthographicHalfHeight}};
}

bool Camera::seesDepth(float worldZ) const {
    const float ahead = worldZ - position().z;
    return ahead >= nearDepth && ahead <= farDepth;
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
    const Vec3 p = position();
    const float k = pixelsPerUnit(screenSize);
    return {screenSize.x / 2 + (world.x - p.x) * k, screenSize.y / 2 + (world.y - p.y) * k};
}

Vec3 Camera::screenToWorld(Vec2 screenPoint, Vec2 screenSize, float depth) const {
    const Vec3 p = position();
    const float k = pixelsPerUnit(screenSize);
    // Without a scale, every screen point falls on the camera's own axis.
    if (k <= 0) return {p.x, p.y, p.z + depth};
    return {p.x + (screenPoint.x - screenSize.x / 2) / k, p.y + (screenPoint.y - screenSize.y / 2) / k, p.z + depth};
}

} // namespace engine::world
