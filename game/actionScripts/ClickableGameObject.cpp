#include "game/actionScripts/ClickableGameObject.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"

namespace talune {

void ClickableGameObject::onPointerDown() {
    pressedHere_ = true;
    pressNoticed_ = true;
}

void ClickableGameObject::onPointerUp() {
    if (pressedHere_) ActionPlayScreen_Script::viewObjectClickedGameObject = node().ref();
    pressedHere_ = false;
}

// Pointer notices come before the frame steps: a press of this frame that this node did not
// hear of went down elsewhere, and the touch it starts is not this node's.
void ClickableGameObject::update() {
    if (engine::input().pointerDown() && !pressNoticed_) pressedHere_ = false;
    pressNoticed_ = false;
}

} // namespace talune
