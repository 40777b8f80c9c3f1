// The game in a browser page: the browser's platform and services, the resources from the
// packed file the page fetched, and the settings of the build as compiled in. A page takes
// no overrides of those settings: a link must not be able to send the game's status line
// somewhere else.
#include "BuildSettingsText.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/web/WebServices.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kApplication = "Talune";
// Where the packed resources are unpacked in the page's file system.
constexpr const char* kResourcesRoot = "/resources";

} // namespace

int main() {
    engine::WebPlatformOptions options;
    options.resourcesRoot = kResourcesRoot;
    options.buildConfig = engine::BuildConfig::parse(kBuildSettingsText, "app/build_settings.ini", {});
    const std::string remoteConfig = options.buildConfig.getString("remote_config");
    engine::setPlatform(engine::makeWebPlatform(std::move(options)));
    engine::setServices(engine::makeWebServices(engine::webPersistentFolder, remoteConfig, *engine::platform().http));
    engine::RunOptions run;
    run.title = kApplication;
    // The platform and services stay for the page's whole life: the game goes on running
    // from the browser's frames after this returns.
    return engine::runGame(run, buildGameScene);
}
