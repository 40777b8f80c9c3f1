#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/ServiceSlot.h"
#include "engine/platform/BuildConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

// What the game reaches of the machine it runs on, held in one place so a test can replace
// it whole. Members are destroyed bottom to top.
struct Platform {
    ServiceSlot<BuildConfig> buildConfig{"build settings"};
    ServiceSlot<SettingsStore> settings{"settings store"};
    ServiceSlot<Resources> resources{"resources"};
    ServiceSlot<Device> device{"device information"};
    ServiceSlot<HttpClient> http{"HTTP client"};
};

// The installed platform; throws std::logic_error when there is none.
Platform& platform();
bool hasPlatform();
// Installs a platform, destroying the one installed before (null uninstalls). The outside
// services use its HTTP client: uninstall them first.
void setPlatform(std::unique_ptr<Platform> replacement);
using ScopedPlatform = ScopedSet<Platform>;

// The file the desktop platform keeps the settings store in, in its data folder.
inline constexpr const char* settingsFileName = "settings.sqlite";

struct DesktopPlatformOptions {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesRoot = packagedResourcesRoot();
    BuildConfig buildConfig;
    HttpOptions http;
    bool opensLinks = true;  // false without a window: no browser is started
};

std::unique_ptr<Platform> makeDesktopPlatform(DesktopPlatformOptions options);

} // namespace engine
