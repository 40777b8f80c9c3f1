#pragma once
#include "engine/core/Behaviour.h"

namespace talune {

// Makes a world node clickable: a release over its box posts it to the action play's click
// mailbox.
class ClickableGameObject : public engine::Behaviour {
public:
    void onPointerUp() override;
};

} // namespace talune
