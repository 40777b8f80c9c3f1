#pragma once
#include <memory>

namespace engine {

class Node;

// Anything attached to a node: behaviours, UI elements, audio channels, sprites.
// The node owns its components; they live and die with it.
class Component : public std::enable_shared_from_this<Component> {
    // The flags of a derived class fill the space after these, so that what a frame step
    // reads of a behaviour (its node, whether it is on, its own first fields) shares one
    // cache line.
    Node* node_ = nullptr;
    bool enabled_ = true;

public:
    virtual ~Component() = default;
    Node& node() const { return *node_; }

    // Switched on or off. The frame steps and the contact pass keep a copy of it beside
    // their lists, so that a switched-off behaviour or box costs them nothing to pass over.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) {
        if (on == enabled_) return;
        enabled_ = on;
        if (node_) onSwitched();
    }

    // True for what stands in the world under the camera rather than on a UI layer: a node
    // carrying one is a world node, and the UI passes leave it and all below it alone.
    virtual bool belongsToWorld() const { return false; }

private:
    friend class Node;
    // Told once the component is on its node, so that it can make itself known to the
    // systems that track components of its kind (the boxes of the contact pass).
    virtual void onAttached() {}
    // Told when an attached component is switched on or off.
    virtual void onSwitched() {}
};

} // namespace engine
