#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CreationArena.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

// A node of the scene graph: a name, a tag, an active flag, a place in the tree, a local
// transform (position in 3D so that depths can be honoured, rotation about the view axis,
// scale) and, for UI nodes, the size of its rectangle. UI positions are local to the
// parent's centre with y upwards.
class Node : public std::enable_shared_from_this<Node> {
    // First, so that what every frame reads of a node (its place in the tree, whether it is
    // active, its transform) shares the node's first cache lines.
    Node* parent_ = nullptr;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool worldNode_ = false;

public:
    // Creates a node in the current scene, at the root or under a parent.
    static Node& create(const std::string& name, Node* parent = nullptr);

    Vec3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};
    Vec2 size;                // rectangle of a UI node, in its parent's units

    std::string name;
    std::string tag;

    bool activeSelf() const { return active_; }
    // Carries a component of the world (see Component::belongsToWorld).
    bool isWorldNode() const { return worldNode_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* child(std::size_t index) const;
    // Direct child by name, active or not.
    Node* childNamed(const std::string& childName) const;
    // Moves under a new parent (nullptr: the root). With keepWorld the node stays where it
    // is on screen; otherwise its local values are kept.
    void setParent(Node* newParent, bool keepWorld = true);

    Affine localTransform() const;
    Affine worldTransform() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);

    // Destroys the node and everything under it at the end of the current frame.
    void destroy();
    bool destroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = makeInCreationOrder<T>(std::forward<Args>(args)...);
        attach(component);
        return *component;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParents() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<Node> ref() { return Ref<Node>(shared_from_this()); }
    Scene& scene() const { return *scene_; }

private:
    friend class Scene;
    void attach(const std::shared_ptr<Component>& component);

    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
Ref<T> refOf(T& component) {
    return Ref<T>(std::static_pointer_cast<T>(component.shared_from_this()));
}

} // namespace engine
