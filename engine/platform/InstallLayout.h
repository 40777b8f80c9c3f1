#pragma once
#include <filesystem>

namespace engine {

// The resources a program finds for itself. An installed program keeps them at a fixed
// place relative to its own binary, so the install prefix may be anything and the working
// folder does not matter; a program run from the build tree has none there and uses the
// source tree it was built from.
std::filesystem::path packagedResourcesRoot();

// The same for a binary that lives in `binaryDir`.
std::filesystem::path packagedResourcesRoot(const std::filesystem::path& binaryDir);

} // namespace engine
