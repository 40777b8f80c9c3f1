#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

// The folder the page keeps in the browser's persistent storage (IndexedDB). The page's
// start-up script mounts it and reads its files back before the game starts.
inline constexpr const char* webPersistentFolder = "/persistent";

struct WebPlatformOptions {
    std::filesystem::path resourcesRoot;  // where the packed resources are unpacked
    BuildConfig buildConfig;
    HttpOptions http;
};

// The platform in the browser: settings store and device identifier in the persistent
// folder, resources from the packed file the page fetched once, HTTP over the browser's fetch.
std::unique_ptr<Platform> makeWebPlatform(WebPlatformOptions options);

// Copies the persistent folder into the browser's storage if any of its files changed
// since the last copy. The runtime calls it after every frame, so a settings save is in the
// browser's storage moments after the frame that made it. That copy ends some time later;
// the page also keeps the settings file at once in its localStorage, and its next start
// takes that back when it is newer, so a tab closed right after a save keeps it.
void persistChangedFiles();

} // namespace engine
