/*
 * Builds the desktop services around an HttpClient that the caller goes on owning and one data
 * folder shared by analytics, crash reports and the dependency check. Making DesktopCrashReports
 * already installs the process's signal handlers.
 */
#include "engine/services/Services.h"

namespace engine {

std::unique_ptr<Services> makeDesktopServices(const DesktopServicesOptions& options, HttpClient& http) {
    auto s = std::make_unique<Services>();
    const auto& dir = options.dataDir;
    s->remoteConfig = std::make_unique<DesktopRemoteConfig>(options.remoteConfigSource, http);
    s->analytics = std::make_unique<FileAnalytics>(dir / analyticsFileName);
    s->pushMessages = std::make_unique<LoggedPushMessages>();
    s->crashReports = std::make_unique<DesktopCrashReports>(dir);
    s->dependencyCheck = std::make_unique<DesktopDependencyCheck>(dir);
    return s;
}

} // namespace engine
