#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ServiceSlot.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReports.h"
#include "engine/services/DependencyCheck.h"
#include "engine/services/PushMessages.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ReviewPrompt.h"

namespace engine {

class HttpClient;

// The outside services the game talks to, held in one place so a test can replace them
// whole. They are destroyed before the platform whose HTTP client they may use.
struct Services {
    ServiceSlot<Analytics> analytics{"analytics service"};
    ServiceSlot<RemoteConfig> remoteConfig{"remote configuration service"};
    ServiceSlot<PushMessages> pushMessages{"push-message service"};
    ServiceSlot<CrashReports> crashReports{"crash-report service"};
    ServiceSlot<DependencyCheck> dependencyCheck{"service dependency check"};
    ServiceSlot<Adverts> adverts{"advert service"};
    ServiceSlot<ReviewPrompt> reviewPrompt{"review prompt"};
};

// The installed services; throws std::logic_error when there are none.
Services& services();
bool hasServices();
// Installs the services, destroying those installed before (null uninstalls).
void setServices(std::unique_ptr<Services> replacement);
using ScopedServices = ScopedSet<Services>;

// The file the desktop analytics appends its events to, in the data folder.
inline constexpr const char* analyticsFileName = "analytics.jsonl";

struct DesktopServicesOptions {
    std::filesystem::path dataDir;
    // An http(s) address or a file of remote configuration values; empty: every fetch fails.
    std::string remoteConfigSource;
};

// The desktop services but adverts and the review prompt, which are drawn by the game's UI
// and set by the application. The remote configuration fetches through http, which must
// outlive the services.
std::unique_ptr<Services> makeDesktopServices(const DesktopServicesOptions& options, HttpClient& http);

} // namespace engine
