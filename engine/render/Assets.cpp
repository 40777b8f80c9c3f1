#include "engine/render/Assets.h"

#include "engine/platform/Resources.h"
#include "engine/services/Platform.h"

namespace engine::render {

const Resources& assetResources() {
    if (hasPlatform() && platform().resources) return *platform().resources;
    static const Resources packaged(TALUNE_DEFAULT_RESOURCES);
    return packaged;
}

} // namespace engine::render
