#include "engine/testing/TestPlatform.h"

#include "engine/render/Assets.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path makeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-platform-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder for the test platform");
    return pattern;
}

// Puts a new fake into its slot and keeps a typed pointer to it.
template <class Fake, class Slot>
Fake* install(Slot& slot, Fake*& keep) {
    auto fake = std::make_unique<Fake>();
    keep = fake.get();
    slot = std::move(fake);
    return keep;
}

} // namespace

ScopedTestPlatform::ScopedTestPlatform(BuildConfig buildConfig, std::filesystem::path resourcesRoot)
    : dataDir_{makeScratchFolder()},
      platformScope_(buildPlatform(std::move(buildConfig), resourcesRoot)),
      servicesScope_(buildServices()) {
    render::useAssetResources(&*platform().resources);
}

ScopedTestPlatform::~ScopedTestPlatform() { render::useAssetResources(nullptr); }

std::unique_ptr<Platform> ScopedTestPlatform::buildPlatform(BuildConfig buildConfig,
                                                            const std::filesystem::path& resourcesRoot) {
    auto p = std::make_unique<Platform>();
    p->buildConfig = std::make_unique<BuildConfig>(std::move(buildConfig));
    p->settings = std::make_unique<SettingsStore>(dataDir_.path / settingsFileName);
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

ScopedTestPlatform::ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace engine
