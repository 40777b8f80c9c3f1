/*
 * Keeps the node tree and turns local transforms into world ones. A node is owned by its parent's
 * child list, or by the scene's roots, while the links upwards are raw pointers. World values are
 * not cached: each call walks those links again, so a moved ancestor shows at once. Creation and
 * destruction are handed to the scene.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

Node& Node::create(const std::string& name, Node* parent) {
    return Scene::current().createNode(name, parent);
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::setActive(bool active) { active_ = active; }

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::childNamed(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

void Node::setParent(Node* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Node* n = newParent; n; n = n->parent_)
        if (n == this) return;  // a node cannot move under itself
    // Read before relinking, since both walk the parent chain that changes below.
    const Affine world = worldTransform();
    const float worldZ = worldPosition().z;
    // Keeps the node alive between leaving the old list and joining the new one.
    auto self = shared_from_this();
    auto& oldSiblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(oldSiblings, self);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_->roots_).push_back(self);
    if (!keepWorld) return;
    const Affine parentWorld = newParent ? newParent->worldTransform() : Affine{};
    const Affine local = parentWorld.inverse() * world;
    const Vec2 s = local.scale();
    localPosition = {local.tx, local.ty, worldZ - (newParent ? newParent->worldPosition().z : 0.0f)};
    localRotation = local.rotationDegrees();
    localScale = {s.x, s.y, localScale.z};
}

Affine Node::localTransform() const {
    return Affine::trs({localPosition.x, localPosition.y}, localRotation, {localScale.x, localScale.y});
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* n = parent_; n; n = n->parent_) t = n->localTransform() * t;
    return t;
}

Vec3 Node::worldPosition() const {
    const Affine t = worldTransform();
    float z = localPosition.z;
    // Depths simply add up, whatever the scales: local z 2 under a root at z 5 gives 7.
    for (const Node* n = parent_; n; n = n->parent_) z += n->localPosition.z;
    return {t.tx, t.ty, z};
}

void Node::setWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 local = parent_->worldTransform().inverse().apply({world.x, world.y});
    localPosition = {local.x, local.y, world.z - parent_->worldPosition().z};
}

void Node::destroy() { scene_->requestDestroy(*this); }

void Node::attach(const std::shared_ptr<Component>& component) {
    component->node_ = this;
    components_.push_back(component);
    if (component->belongsToWorld()) worldNode_ = true;
    if (auto behaviour = std::dynamic_pointer_cast<Behaviour>(component))
        scene_->registerBehaviour(behaviour);
    // Comes last so that the hook finds the component linked to its node and, for a behaviour,
    // registered with the scene.
    component->onAttached();
}

} // namespace engine
