#include "engine/render/Assets.h"

#include "engine/platform/Resources.h"

namespace engine::render {

const Resources& assetResources() {
    static const Resources resources(TALUNE_DEFAULT_RESOURCES);
    return resources;
}

} // namespace engine::render
