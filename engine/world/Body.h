#pragma once
#include "engine/core/Component.h"

namespace engine::world {

// How a body would move in a simulation. Here none is simulated: no gravity (scale 0), no
// velocity, no turning by contacts; behaviours move the node and the body goes with it.
// The kind is kept for what the node says it is; contacts begin and end between boxes of
// any kinds alike, static with static and kinematic with kinematic included.
enum class BodyKind { Static, Kinematic, Dynamic };

const char* bodyKindName(BodyKind kind);

class Body : public Component {
public:
    bool belongsToWorld() const override { return true; }
    Body() = default;
    explicit Body(BodyKind bodyKind) : kind(bodyKind) {}

    BodyKind kind = BodyKind::Static;
};

} // namespace engine::world
