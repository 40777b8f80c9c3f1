#pragma once

namespace engine {
class Resources;
}

namespace engine::render {

// The resources pictures, materials and fonts are loaded from.
const Resources& assetResources();

} // namespace engine::render
