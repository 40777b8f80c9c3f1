/*
 * Puts together the browser's platform object and passes the request to copy changed files on to
 * the page's script. The settings and the device identifier share one persistent folder.
 */
#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/platform/web/WebDevice.h"

namespace engine {
namespace {

EM_JS(void, pagePersistChangedFiles, (), { Module.talunePersistChangedFiles(); });

} // namespace

std::unique_ptr<Platform> makeWebPlatform(WebPlatformOptions options) {
    auto p = std::make_unique<Platform>();
    p->buildConfig = std::make_unique<BuildConfig>(std::move(options.buildConfig));
    // Default options leave writeBehind off, so save() tries the file before it returns.
    p->settings = std::make_unique<SettingsStore>(std::filesystem::path(webPersistentFolder) / settingsFileName);
    p->resources = std::make_unique<Resources>(options.resourcesRoot);
    p->device = std::make_unique<WebDevice>(webPersistentFolder);
    p->http = std::make_unique<HttpClient>(options.http);
    return p;
}

void persistChangedFiles() { pagePersistChangedFiles(); }

} // namespace engine
