#include "game/mainScripts/CameraScript.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"

namespace talune {

void CameraScript::attachTo(engine::Node& camera) {
    if (auto* control = camera.getComponent<CameraScript>()) control->setEnabled(true);
    else camera.addComponent<CameraScript>();
}

void CameraScript::detachFrom(engine::Node& camera) {
    if (auto* control = camera.getComponent<CameraScript>()) control->setEnabled(false);
}

void CameraScript::start() {
    engine::logDebug("Camer___Start");
    pointA = {};
    pointB = {};
}

// A finger that went down anchors a floating stick: any drag longer than one pixel moves at
// full speed in its direction. Without a finger the stick's axes (or the arrow keys) steer.
void CameraScript::update() {
    if (!actionPlayScreenOn) return;
    const engine::Input& input = engine::input();
    isMouseClick = false;
    if (input.pointerDown()) {
        isMouseClick = true;
        pointA = input.pointerPosition();
    }
    if (input.pointerHeld() || input.pointerDown()) {
        isMouseClick = true;
        pointB = input.pointerPosition();
        touchStart = true;
    } else {
        touchStart = false;
    }
    if (!isMouseClick) {
        aX = input.axis("Horizontal");
        aY = input.axis("Vertical");
        movTalune(aX, aY);
    }
    if (touchStart) {
        engine::Vec2 d = pointB - pointA;
        if (d.x * d.x + d.y * d.y > 1) d = d * (1 / d.length());
        direction = d;
        movTalune(d.x, d.y);
    }
}

// Each axis stops at the field's edge on its own, so the heroine can still slide along it.
void CameraScript::movTalune(float x, float y) {
    if ((x == 0 && y == 0) || ActionPlayScreen_Script::isGamePause) return;
    maxWalk = 1048.6;
    engine::Node& camera = node();
    aOX = camera.localPosition.x + quantisedAxis(x) * ActionPlayScreen_Script::taluneSpeed;
    aOY = camera.localPosition.y + quantisedAxis(y) * ActionPlayScreen_Script::taluneSpeed;
    if (std::abs(aOX) > maxWalk) aOX = camera.localPosition.x;
    if (std::abs(aOY) > maxWalk) aOY = camera.localPosition.y;
    camera.localPosition = {aOX, aOY, camera.localPosition.z};
}

} // namespace talune
