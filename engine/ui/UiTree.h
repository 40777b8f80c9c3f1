#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace engine::ui {

class UILayer;

// The area left visible by the masks above a node: every mask's rectangle, tested exactly
// (masks may be turned), and their bounding box in layer space for drawing.
class Clip {
public:
    bool active() const { return !areas_.empty(); }
    bool contains(Vec2 layerPoint) const;
    Rect bounds() const { return bounds_; }
    // This clip narrowed by the rectangle of `maskNode`, whose layer transform is given.
    Clip within(const Node& maskNode, const Affine& toLayer) const;

private:
    struct Area {
        Affine layerToLocal;
        Vec2 halfSize;
    };
    std::vector<Area> areas_;
    Rect bounds_;
};

// Active UI layers bottom first: by sort order, then in the order they were created.
std::vector<UILayer*> layersInDrawingOrder(const Scene& scene);

using LayerVisitor = std::function<void(Node& node, const Affine& toLayer, const Clip& clip)>;
// Visits the active nodes of a layer in drawing order: depth first, a parent before its
// children, later siblings after (on top of) earlier ones. Nodes that carry a layer of
// their own are left to that layer.
void walkLayer(UILayer& layer, const LayerVisitor& visitor);

// From a node's local space to the space of its layer (or to the world when it has none).
Affine layerTransform(const Node& node);

// True when the node's rectangle, in its own space, holds the point.
bool rectContains(const Node& node, Vec2 localPoint);

bool clipsChildren(const Node& node);

// Screen pixels (bottom-left origin, y up) to layer units (centre origin) and back.
Vec2 screenToLayer(Vec2 screenPoint, Vec2 screenSize);
Vec2 layerToScreen(Vec2 layerPoint, Vec2 screenSize);

// Makes every layer that follows the screen take its size.
void followScreen(const Scene& scene, Vec2 screenSize);

} // namespace engine::ui
