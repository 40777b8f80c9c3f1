#pragma once
#include "engine/core/Behaviour.h"

namespace talune {

// Makes a world node clickable: a release over its box posts it to the action play's click
// mailbox, when the press of the same touch went down on it too. A finger that was already
// down elsewhere (walking the heroine) when a level-up view or the end screen opened under
// it, or that slid onto the node, picks nothing by being lifted there.
class ClickableGameObject : public engine::Behaviour {
public:
    void onPointerDown() override;
    void onPointerUp() override;
    void update() override;

private:
    bool pressedHere_ = false;   // the pointer went down on this node and has not come up since
    bool pressNoticed_ = false;  // the press of this frame was on this node
};

} // namespace talune
