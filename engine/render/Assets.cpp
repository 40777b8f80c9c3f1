/*
 * Chooses the resources for drawing: the set handed over, which is not owned here, or a packaged
 * one built at first need.
 */
#include "engine/render/Assets.h"

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Resources.h"

namespace engine::render {
namespace {
const Resources* given = nullptr;
} // namespace

const Resources& assetResources() {
    if (given) return *given;
    static const Resources packaged(packagedResourcesRoot());
    return packaged;
}

void useAssetResources(const Resources* resources) { given = resources; }

} // namespace engine::render
