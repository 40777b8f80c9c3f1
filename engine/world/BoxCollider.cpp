/*
 * Enters a box in its scene's contact world when attached, reports switches to it and leaves it on
 * destruction. The world is held weakly, so a box that outlives it skips those calls.
 */
#include "engine/world/BoxCollider.h"

#include "engine/core/Node.h"
#include "engine/world/ContactWorld.h"

namespace engine::world {

BoxCollider::~BoxCollider() {
    if (auto world = world_.lock()) world->remove(serial_);
}

void BoxCollider::onAttached() { ContactWorld::of(node().scene()).add(*this); }

void BoxCollider::onSwitched() {
    if (auto world = world_.lock()) world->switched(*this);
}

bool BoxCollider::takesPart() const {
    const Node& n = node();
    return enabled() && !n.destroyRequested() && n.activeInHierarchy();
}

BoxShape BoxCollider::worldShape() const { return BoxShape::place(node().worldTransform(), size, offset); }

} // namespace engine::world
