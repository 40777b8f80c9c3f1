/*
 * Gives access to the one installed Platform: platform() throws when none is installed, and
 * setPlatform hands the new one's ownership over.
 */
#include "engine/platform/Platform.h"

namespace engine {

Platform& platform() {
    if (!installedSet<Platform>()) throw std::logic_error("no platform is installed (engine::setPlatform)");
    return *installedSet<Platform>();
}

bool hasPlatform() { return installedSet<Platform>() != nullptr; }

void setPlatform(std::unique_ptr<Platform> replacement) { installSet(std::move(replacement)); }

} // namespace engine
