/*
 * Gives Box2D's tree for Tree and otherwise the grid with its default cell size.
 */
#include "engine/world/BroadPhase.h"

namespace engine::world {

std::unique_ptr<BroadPhase> makeBroadPhase(BroadPhaseKind kind) {
    return kind == BroadPhaseKind::Tree ? makeTreeBroadPhase() : makeGridBroadPhase();
}

} // namespace engine::world
