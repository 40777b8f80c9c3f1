/*
 * Builds the platform and then the services while the object's members are being initialised, and
 * points the render assets at the new platform's resources once both are in place.
 */
#include "engine/testing/TestPlatform.h"

#include "engine/render/Assets.h"

namespace engine {
namespace {

// Puts a new fake into its slot and keeps a typed pointer to it.
template <class Fake, class Slot>
Fake* install(Slot& slot, Fake*& keep) {
    // The slot owns the fake; the raw pointer in `keep` stays good only while the slot holds on to
    // it.
    auto fake = std::make_unique<Fake>();
    keep = fake.get();
    slot = std::move(fake);
    return keep;
}

} // namespace

ScopedTestPlatform::ScopedTestPlatform(BuildConfig buildConfig, std::filesystem::path resourcesRoot)
    : platformScope_(buildPlatform(std::move(buildConfig), resourcesRoot)),
      servicesScope_(buildServices()) {
    render::useAssetResources(&*platform().resources);
}

// The body runs before the members are destroyed, so the assets let go of the resources while
// those still exist.
ScopedTestPlatform::~ScopedTestPlatform() { render::useAssetResources(nullptr); }

// Runs from the initialiser list, so dataDir_ and the fake pointers must be declared before the
// scopes: a pointer declared later would be reset to null after install had set it.
std::unique_ptr<Platform> ScopedTestPlatform::buildPlatform(BuildConfig buildConfig,
                                                            const std::filesystem::path& resourcesRoot) {
    auto p = std::make_unique<Platform>();
    p->buildConfig = std::make_unique<BuildConfig>(std::move(buildConfig));
    p->settings = std::make_unique<SettingsStore>(dataDir_.path() / settingsFileName);
    p->resources = std::make_unique<Resources>(resourcesRoot);
    p->http = std::make_unique<HttpClient>();
    install(p->device, device_);
    return p;
}

std::unique_ptr<Services> ScopedTestPlatform::buildServices() {
    auto p = std::make_unique<Services>();
    install(p->analytics, analytics_);
    install(p->remoteConfig, remoteConfig_);
    install(p->pushMessages, pushMessages_);
    install(p->crashReports, crashReports_);
    install(p->dependencyCheck, dependencyCheck_);
    install(p->adverts, adverts_);
    install(p->reviewPrompt, reviewPrompt_);
    return p;
}

} // namespace engine
