#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/BuildConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SettingsStore.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReports.h"
#include "engine/services/DependencyCheck.h"
#include "engine/services/PushMessages.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ReviewPrompt.h"

namespace engine {

// One service of the platform. Using a slot that holds nothing throws std::logic_error
// naming the service, rather than crashing on a null pointer.
template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(const char* name) : name_(name) {}

    template <class U>
    ServiceSlot& operator=(std::unique_ptr<U> service) {
        service_ = std::move(service);
        return *this;
    }

    T& get() const {
        if (!service_) throw std::logic_error(std::string("the platform has no ") + name_);
        return *service_;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    explicit operator bool() const { return service_ != nullptr; }

private:
    const char* name_;
    std::unique_ptr<T> service_;
};

// Everything the game reaches outside itself, held in one place so a test can replace it
// whole. Members are destroyed bottom to top: services that use the HTTP client go first.
struct Platform {
    ServiceSlot<BuildConfig> buildConfig{"build settings"};
    ServiceSlot<SettingsStore> settings{"settings store"};
    ServiceSlot<Resources> resources{"resources"};
    ServiceSlot<Device> device{"device information"};
    ServiceSlot<HttpClient> http{"HTTP client"};
    ServiceSlot<Analytics> analytics{"analytics service"};
    ServiceSlot<RemoteConfig> remoteConfig{"remote configuration service"};
    ServiceSlot<PushMessages> pushMessages{"push-message service"};
    ServiceSlot<CrashReports> crashReports{"crash-report service"};
    ServiceSlot<DependencyCheck> dependencyCheck{"service dependency check"};
    ServiceSlot<Adverts> adverts{"advert service"};
    ServiceSlot<ReviewPrompt> reviewPrompt{"review prompt"};
};

// The installed platform; throws std::logic_error when there is none.
Platform& platform();
bool hasPlatform();
// Installs a platform, destroying the one installed before (null uninstalls).
void setPlatform(std::unique_ptr<Platform> replacement);

// Installs a platform for a scope and puts the previous one back afterwards.
class ScopedPlatform {
public:
    explicit ScopedPlatform(std::unique_ptr<Platform> replacement);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    std::unique_ptr<Platform> previous_;
};

// The files the desktop platform keeps in its data folder.
inline constexpr const char* settingsFileName = "settings.sqlite";
inline constexpr const char* analyticsFileName = "analytics.jsonl";

struct DesktopPlatformOptions {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesRoot = TALUNE_DEFAULT_RESOURCES;
    BuildConfig buildConfig;
    // An http(s) address or a file of remote configuration values; empty: every fetch fails.
    std::string remoteConfigSource;
    HttpOptions http;
};

// The desktop platform with every service but adverts and the review prompt, which are
// drawn by the game's UI and set by the application.
std::unique_ptr<Platform> makeDesktopPlatform(DesktopPlatformOptions options);

} // namespace engine
