#pragma once

namespace engine {
class Resources;
}

namespace engine::render {

// The resources pictures, materials and fonts are loaded from: those of the installed
// platform, or the packaged root when no platform is installed (tools and benchmarks that
// draw without one).
const Resources& assetResources();

} // namespace engine::render
