/*
 * Keeps the one installed Platform in a function-local static and builds the desktop version.
 * installed() returns the pointer itself by reference, so setPlatform and ScopedPlatform can swap
 * it in place; it may be null, which platform() turns into an exception.
 */
#include "engine/services/Platform.h"

namespace engine {
namespace {
std::unique_ptr<Platform>& installed() {
    static std::unique_ptr<Platform> current;
    return current;
}
} // namespace

Platform& platform() {
    if (!installed()) throw std::logic_error("no platform is installed (engine::setPlatform)");
    return *installed();
}

bool hasPlatform() { return installed() != nullptr; }

void setPlatform(std::unique_ptr<Platform> replacement) {
    // The old platform is destroyed after the new one is in place, so its services'
    // destructors never see a half-installed state.
    std::unique_ptr<Platform> old = std::move(installed());
    installed() = std::move(replacement);
}

// Takes the old platform without destroying it. Null is kept as well, so leaving the scope can
// also restore "none installed". Nested scopes must end in reverse order.
ScopedPlatform::ScopedPlatform(std::unique_ptr<Platform> replacement) : previous_(std::move(installed())) {
    installed() = std::move(replacement);
}

ScopedPlatform::~ScopedPlatform() { setPlatform(std::move(previous_)); }

std::unique_ptr<Platform> makeDesktopPlatform(DesktopPlatformOptions options) {
    auto p = std::make_unique<Platform>();
    const auto& dir = options.dataDir;
    p->buildConfig = std::make_unique<BuildConfig>(std::move(options.buildConfig));
    p->settings = std::make_unique<SettingsStore>(dir / settingsFileName);
    p->resources = std::make_unique<Resources>(options.resourcesRoot);
    p->device = std::make_unique<DesktopDevice>();
    // Held in a local so the remote configuration can be given the client before the slot takes
    // it. Moving the unique_ptr leaves the client at the same address, so references to it stay
    // valid.
    auto http = std::make_unique<HttpClient>(options.http);
    p->remoteConfig = std::make_unique<DesktopRemoteConfig>(options.remoteConfigSource, *http);
    p->http = std::move(http);
    p->analytics = std::make_unique<FileAnalytics>(dir / analyticsFileName);
    p->pushMessages = std::make_unique<LoggedPushMessages>();
    p->crashReports = std::make_unique<DesktopCrashReports>(dir);
    p->dependencyCheck = std::make_unique<DesktopDependencyCheck>(dir);
    return p;
}

} // namespace engine
