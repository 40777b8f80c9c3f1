#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

// While an enabled one is on an active node, the arrow keys, the pad and the stick steer
// something of the game's own (a figure walking, a picture nudged): they move no focus.
// Return and the controller's A still press what has the focus.
class KeepsArrowKeys : public Component {
public:
    KeepsArrowKeys() = default;
    KeepsArrowKeys(const KeepsArrowKeys&) = delete;
    KeepsArrowKeys& operator=(const KeepsArrowKeys&) = delete;
    ~KeepsArrowKeys() override;

    // Every one on a node, in the order they were attached: asked each frame, without a walk
    // of every node of the scene.
    static const std::vector<KeepsArrowKeys*>& attached();

private:
    void onAttached() override;
};

} // namespace engine::ui
