/*
 * Finds the world box under the pointer and passes presses and releases to the behaviours on its
 * node. Each notice looks the box up afresh, so whatever a press handler changes already counts
 * for a release in the same frame.
 */
#include "engine/world/WorldPointer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/ContactWorld.h"
#include "engine/world/TellBehaviours.h"

namespace engine::world {

BoxCollider* boxUnderPointer(const Scene& scene, Vec2 screenPoint, Vec2 screenSize) {
    const Camera* camera = Camera::main(scene);
    const ContactWorld* world = ContactWorld::find(scene);
    // Without a main camera or a contact world, no box can be hit and the notice is dropped.
    if (!camera || !world) return nullptr;
    const Vec3 p = camera->screenToWorld(screenPoint, screenSize);
    BoxCollider* nearest = nullptr;
    float nearestDepth = 0;
    world->forEachBox([&](BoxCollider& box) {
        if (!box.takesPart()) return;
        const float depth = box.node().worldPosition().z;
        // Only a strictly farther box is passed over, so at equal depth the later one visited
        // replaces the earlier.
        if (nearest && depth > nearestDepth) return;
        if (!camera->seesDepth(depth) || !box.worldShape().contains({p.x, p.y})) return;
        nearest = &box;
        nearestDepth = depth;
    });
    return nearest;
}

void dispatchPointerEvents(Scene& scene, const Input& in, bool pressTakenByUi, bool releaseTakenByUi) {
    const Vec2 screen{static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
    auto tellBoxUnderPointer = [&](void (Behaviour::*notice)()) {
        if (BoxCollider* box = boxUnderPointer(scene, in.pointerPosition(), screen))
            tellBehaviours(box->node(), [notice](Behaviour& b) { (b.*notice)(); });
    };
    if (in.pointerDown() && !pressTakenByUi) tellBoxUnderPointer(&Behaviour::onPointerDown);
    if (in.pointerUp() && !releaseTakenByUi) tellBoxUnderPointer(&Behaviour::onPointerUp);
}

} // namespace engine::world
