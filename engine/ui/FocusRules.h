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

// Marks a button as its screen's way back: Escape (a phone's Back key, a controller's B)
// taps it as a finger would, when a tap would reach it, so it does whatever the button does
// and nothing when the button takes no press. An overlay's own way back covers the screen's
// beneath it, so Back closes the overlay first. With no way back in reach, Escape stays the
// game's own key.
class WayBack : public Component {};

} // namespace engine::ui
