#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace engine::world {

class Camera;
class WorldSprite;
class WorldText;

// A sprite or a text the camera is to draw. View space is the screen in pixels with its
// centre at (0, 0) and y upwards.
struct WorldItem {
    const Node* node = nullptr;
    const WorldSprite* sprite = nullptr;  // one of the two is set
    const WorldText* text = nullptr;
    Affine toView;            // from the node's local space
    float depth = 0;          // world z
    int sortingOrder = 0;
    std::uint32_t sequence = 0;  // scene order: depth first, a parent before its children
};

// The rectangle an item covers in its node's local space, or nothing when it draws nothing.
using ItemBounds = std::function<std::optional<Rect>(const WorldItem&)>;

// Fills `out` with the enabled sprites and texts of the active nodes that the camera sees on
// a screen of `screenSize`, in drawing order: lower sorting order first, then farther
// (larger z) first, then scene order. Items outside the camera's depths and those whose
// rectangle misses the screen are left out. `bounds` is asked once per item within the
// camera's depths, in scene order.
void collectWorld(const Scene& scene, const Camera& camera, Vec2 screenSize, const ItemBounds& bounds,
                  std::vector<WorldItem>& out);

// The transform from world space to view space.
Affine worldToView(const Camera& camera, Vec2 screenSize);

// True when the rectangle, carried to view space, overlaps the screen.
bool onScreen(const Rect& local, const Affine& toView, Vec2 screenSize);

} // namespace engine::world
