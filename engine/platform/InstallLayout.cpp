/*
 * Picks the resources folder beside the binary when it exists on disk, and otherwise the default
 * path compiled in.
 */
#include "engine/platform/InstallLayout.h"

#include <SDL.h>

#include <system_error>

namespace engine {

std::filesystem::path packagedResourcesRoot(const std::filesystem::path& binaryDir) {
    const std::filesystem::path installed = (binaryDir / TALUNE_RESOURCES_FROM_BINARY).lexically_normal();
    std::error_code ignored;
    // An empty binaryDir would make the path relative to the working folder; a failed lookup
    // counts as no folder.
    if (!binaryDir.empty() && std::filesystem::is_directory(installed, ignored)) return installed;
    return TALUNE_DEFAULT_RESOURCES;
}

std::filesystem::path packagedResourcesRoot() {
    char* base = SDL_GetBasePath();
    const std::filesystem::path binaryDir = base ? base : "";
    SDL_free(base);
    return packagedResourcesRoot(binaryDir);
}

} // namespace engine
