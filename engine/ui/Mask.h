#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips the drawing and the hit testing of everything under its node to the node's
// rectangle.
class Mask : public Component {};

} // namespace engine::ui
