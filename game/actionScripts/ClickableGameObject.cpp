#include "game/actionScripts/ClickableGameObject.h"

#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"

namespace talune {

void ClickableGameObject::onPointerUp() { ActionPlayScreen_Script::viewObjectClickedGameObject = node().ref(); }

} // namespace talune
