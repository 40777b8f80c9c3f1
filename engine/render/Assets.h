#pragma once

namespace engine {
class Resources;
}

namespace engine::render {

// The resources pictures, materials and fonts are loaded from: those the runtime (or a
// test) hands over with useAssetResources, or the packaged root when none were given
// (tools and benchmarks that draw on their own).
const Resources& assetResources();

// Loads from these resources from now on; null goes back to the packaged root. They must
// stay alive while they are in use.
void useAssetResources(const Resources* resources);

} // namespace engine::render
