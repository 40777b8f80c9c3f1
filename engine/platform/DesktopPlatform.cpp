#include "engine/platform/Platform.h"

namespace engine {

std::unique_ptr<Platform> makeDesktopPlatform(DesktopPlatformOptions options) {
    auto p = std::make_unique<Platform>();
    p->buildConfig = std::make_unique<BuildConfig>(std::move(options.buildConfig));
    // A save must never hold up a frame: on a phone's flash one sync can take tens of
    // milliseconds. The store's writer takes the disk's time instead.
    SettingsStoreOptions settings;
    settings.writeBehind = true;
    p->settings = std::make_unique<SettingsStore>(options.dataDir / settingsFileName, settings);
    p->resources = std::make_unique<Resources>(options.resourcesRoot);
    const auto network = p->buildConfig->find("network");
    p->device = std::make_unique<DesktopDevice>(network ? parseNetworkMode(*network) : NetworkMode::Auto,
                                                options.opensLinks);
    p->http = std::make_unique<HttpClient>(options.http);
    return p;
}

} // namespace engine
