#pragma once
// The game headless for benchmarks: SDL without a window, the desktop platform and its
// services on a data folder of the run's own (removed afterwards), and a 540 x 960 software
// renderer over a surface to draw into, handed to the game's renderer as the headless run
// does. Nothing leaves the machine: the web query and the remote
// configuration fail at once.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BuildSettingsText.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "software_target.h"

class HeadlessGame {
public:
    // With the settings of the build; withSound opens a silent sound device.
    explicit HeadlessGame(bool withSound) : withSound_(withSound) {
        engine::setLogQuiet(true);
        SDL_Init(SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        TTF_Init();
        std::filesystem::create_directories(dataDir_);
        engine::DesktopPlatformOptions options;
        options.dataDir = dataDir_;
        options.buildConfig = engine::BuildConfig::parse(
            kBuildSettingsText, "build settings", {"web_endpoint=http://127.0.0.1:1", "remote_config="});
        engine::setPlatform(engine::makeDesktopPlatform(std::move(options)));
        engine::setServices(engine::makeDesktopServices({dataDir_, ""}, *engine::platform().http));
        if (withSound_) engine::audio().open(*engine::platform().resources, true);
        engine::input().setScreenSize(540, 960);
    }
    ~HeadlessGame() {
        if (withSound_) engine::audio().close();
        engine::setServices(nullptr);
        engine::setPlatform(nullptr);
        std::filesystem::remove_all(dataDir_);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    SDL_Renderer* renderer() const { return target_.sdl; }
    SDL_Surface* surface() const { return target_.surface; }

private:
    std::filesystem::path dataDir_ =
        std::filesystem::temp_directory_path() / ("talune-bench-" + std::to_string(::getpid()));
    bool withSound_;
    SoftwareTarget target_;
};
