/*
 * Names a body kind in lower case; a value outside the enum gives "static".
 */
#include "engine/world/Body.h"

namespace engine::world {

const char* bodyKindName(BodyKind kind) {
    switch (kind) {
    case BodyKind::Static: return "static";
    case BodyKind::Kinematic: return "kinematic";
    case BodyKind::Dynamic: return "dynamic";
    }
    return "static";
}

} // namespace engine::world
