// The talune command: the game in a window, headless runs for tests and demos, and the
// settings store as a player's support reads it.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BuildSettingsText.h"
#include "CommandLine.h"
#include "SettingsCommand.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kApplication = "Talune";

std::filesystem::path dataDirOf(const CommandLine& cl) {
    std::filesystem::path dir = cl.dataDir.empty() ? engine::defaultDataDir(kApplication) : cl.dataDir;
    std::filesystem::create_directories(dir);
    return dir;
}

// The desktop platform and its outside services, installed for the run.
void installDesktop(const CommandLine& cl) {
    engine::DesktopPlatformOptions options;
    options.dataDir = dataDirOf(cl);
    if (!cl.resourcesDir.empty()) options.resourcesRoot = cl.resourcesDir;
    options.buildConfig = engine::BuildConfig::parse(kBuildSettingsText, "app/build_settings.ini", cl.settingOverrides);
    options.opensLinks = !cl.run.headless;
    const engine::DesktopServicesOptions services{options.dataDir, options.buildConfig.getString("remote_config")};
    engine::setPlatform(engine::makeDesktopPlatform(std::move(options)));
    engine::setServices(engine::makeDesktopServices(services, *engine::platform().http));
}

int play(const CommandLine& cl) {
    engine::setLogQuiet(cl.run.headless);
    installDesktop(cl);
    if (!cl.language.empty()) {
        // The language the player would otherwise pick in the language menu.
        engine::platform().settings->setString("gamelanguage", cl.language);
        engine::platform().settings->save();
    }
    engine::RunOptions run = cl.run;
    run.title = kApplication;
    const int code = engine::runGame(run, buildGameScene);
    engine::setServices(nullptr);
    engine::setPlatform(nullptr);
    return code;
}

int settings(const CommandLine& cl) {
    // Reading leaves the file as it is: a busy or damaged store is reported, never moved aside.
    engine::SettingsStoreOptions options;
    options.readOnly = cl.settingsArgs.empty() || cl.settingsArgs[0] != "set";
    engine::SettingsStore store(dataDirOf(cl) / engine::settingsFileName, options);
    return runSettingsCommand(store, cl.settingsArgs, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (cl.mode) {
        case CommandLine::Mode::Help: std::cout << kUsage; return 0;
        case CommandLine::Mode::Version: std::cout << "talune " << TALUNE_VERSION << '\n'; return 0;
        case CommandLine::Mode::Settings: return settings(cl);
        case CommandLine::Mode::Play: return play(cl);
        }
    } catch (const UsageError& e) {
        std::cerr << "talune: " << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "talune: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
