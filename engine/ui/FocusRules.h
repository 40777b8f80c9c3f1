#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// While an enabled one is on an active node, the arrow keys, the pad and the stick steer
// something of the game's own (a figure walking, a picture nudged): they move no focus.
// Return and the controller's A still press what has the focus.
class KeepsArrowKeys : public Component {};

} // namespace engine::ui
