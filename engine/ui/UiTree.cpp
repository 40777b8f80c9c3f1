/*
 * Walks a layer's node tree in drawing order and converts between node, layer and screen space.
 * walkLayer starts with an identity transform and an empty clip; walkChildren carries both down,
 * multiplying in each child's local transform and narrowing the clip below a mask or scroll view.
 * layerTransform reaches the same transform from the node upwards.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UILayer.h"

namespace engine::ui {
namespace {
template <class T>
bool hasEnabled(const Node& node) {
    const T* c = node.getComponent<T>();
    return c && c->enabled();
}

void walkChildren(Node& node, const Affine& toLayer, const Clip& clip, const LayerVisitor& visitor) {
    // Points at the caller's clip unless this node narrows it; the narrowed one lives in this
    // frame, which outlasts the recursion below.
    const Clip* childClip = &clip;
    Clip narrowed;
    if (clipsChildren(node)) {
        narrowed = clip.within(node, toLayer);
        childClip = &narrowed;
    }
    // Copied: a visitor may add children.
    const auto children = node.children();
    for (const auto& child : children) {
        // Another layer draws its own nodes; a world node and all below it are the camera's.
        if (!child->activeSelf() || child->isWorldNode() || child->getComponent<UILayer>()) continue;
        const Affine childToLayer = toLayer * child->localTransform();
        visitor(*child, childToLayer, *childClip);
        // The child's own children are copied only here, after its visit, so nodes the visitor
        // adds under it are still walked.
        walkChildren(*child, childToLayer, *childClip, visitor);
    }
}
} // namespace

bool Clip::contains(Vec2 p) const {
    for (const Area& a : areas_) {
        // Tested in each mask's own space, where a turned mask is upright again. Edges count as
        // inside, and without masks every point passes.
        const Vec2 local = a.layerToLocal.apply(p);
        if (std::fabs(local.x) > a.halfSize.x || std::fabs(local.y) > a.halfSize.y) return false;
    }
    return true;
}

Clip Clip::within(const Node& maskNode, const Affine& toLayer) const {
    Clip out = *this;
    const Vec2 half = maskNode.size * 0.5f;
    out.areas_.push_back({toLayer.inverse(), half});
    // Bounds the turned corners: a 100 x 40 mask turned a quarter gives a box 40 wide and 100
    // tall.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
        const Vec2 p = toLayer.apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    const Rect box{{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
    // Asks this clip, not the copy, which already holds an area: the first mask has no earlier
    // bounds to intersect with.
    out.bounds_ = active() ? bounds_.intersect(box) : box;
    return out;
}

std::vector<UILayer*> layersInDrawingOrder(const Scene& scene) {
    // From the attached layers rather than a walk of every node: only the first layer of a
    // node counts, as a node has one layer.
    std::vector<UILayer*> layers;
    for (UILayer* layer : UILayer::attached()) {
        const Node& node = layer->node();
        if (&node.scene() == &scene && layer->enabled() && node.activeInHierarchy() && node.getComponent<UILayer>() == layer)
            layers.push_back(layer);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const UILayer* a, const UILayer* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->creationIndex() < b->creationIndex();
    });
    return layers;
}

void walkLayer(UILayer& layer, const LayerVisitor& visitor) {
    Node& root = layer.node();
    // Identity, not the layer node's own transform, so moving that node does not shift its
    // children.
    const Affine identity;
    const Clip none;
    visitor(root, identity, none);
    walkChildren(root, identity, none, visitor);
}

Affine layerTransform(const Node& node) {
    if (node.getComponent<UILayer>()) return {};
    Affine t = node.localTransform();
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (n->getComponent<UILayer>()) return t;
        // The parent goes on the left, so the node's own transform applies first. The layer's node
        // is never multiplied in.
        t = n->localTransform() * t;
    }
    return t;
}

bool rectContains(const Node& node, Vec2 p) {
    return std::fabs(p.x) <= node.size.x / 2 && std::fabs(p.y) <= node.size.y / 2;
}

bool clipsChildren(const Node& node) { return hasEnabled<Mask>(node) || hasEnabled<ScrollView>(node); }

// On an 800 x 600 screen the corner (0, 0) becomes (-400, -300).
Vec2 screenToLayer(Vec2 screenPoint, Vec2 screenSize) { return screenPoint - screenSize * 0.5f; }
Vec2 layerToScreen(Vec2 layerPoint, Vec2 screenSize) { return layerPoint + screenSize * 0.5f; }

void followScreen(const Scene& scene, Vec2 screenSize) {
    for (UILayer* layer : UILayer::attached())
        if (&layer->node().scene() == &scene) layer->followScreen(screenSize);
}

} // namespace engine::ui
