#pragma once
#include "engine/core/Component.h"

namespace engine::world {

// A world node that takes taps on its box, as a button does on a UI layer: the keyboard and
// controller focus reaches it like a button.
class TapTarget : public Component {
public:
    bool belongsToWorld() const override { return true; }
};

} // namespace engine::world
