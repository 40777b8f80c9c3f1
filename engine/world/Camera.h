#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace engine::world {

// An orthographic camera standing at its node's world position and looking toward positive
// depth: it sees a box 2 x halfHeight world units high, as wide as the screen's proportions
// make it, from nearDepth to farDepth ahead of it. The node's turn and scale do not change
// the view. Nodes that are children of the camera's node move with it.
//
// Screen points are in pixels from the bottom-left corner, y upwards, as the input gives
// pointer positions.
class Camera : public Component {
public:
    bool belongsToWorld() const override { return true; }
    static constexpr float kDefaultHalfHeight = 19.5f;
    // The tag of the node whose camera draws the world.
    static constexpr const char* kMainTag = "MainCamera";

    float orthographicHalfHeight = kDefaultHalfHeight;
    // Depths ahead of the camera (world z minus the camera's z) that are drawn, both ends
    // included: what stands at the camera's own depth is drawn.
    float nearDepth = 0;
    float farDepth = 1000;

    // The camera of the first active node tagged kMainTag that carries an enabled one.
    static Camera* main(const Scene& scene);

    Vec3 position() const;
    // Screen pixels per world unit.
    float pixelsPerUnit(Vec2 screenSize) const;
    // The world rectangle the camera sees on a screen of that size.
    Rect view(Vec2 screenSize) const;
    bool seesDepth(float worldZ) const;

    Vec2 worldToScreen(Vec3 world, Vec2 screenSize) const;
    // The world point under a screen point, `depth` ahead of the camera.
    Vec3 screenToWorld(Vec2 screenPoint, Vec2 screenSize, float depth = 0) const;
};

} // namespace engine::world
