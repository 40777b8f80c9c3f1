// Start-up to the first drawn frame of the start screen, and a language switch from the
// language menu (new tables, the start screen built again and drawn), measured headless into
// a 540 x 960 software renderer with the packaged resources and a silent sound device.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BuildSettingsText.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/GameScene.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/StartScreen_Script.h"

namespace {

namespace fs = std::filesystem;

struct Headless {
    fs::path dataDir = fs::temp_directory_path() / ("talune-bench-" + std::to_string(::getpid()));
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;

    Headless() {
        engine::setLogQuiet(true);
        SDL_Init(SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        TTF_Init();
        fs::create_directories(dataDir);
        engine::DesktopPlatformOptions options;
        options.dataDir = dataDir;
        // Nothing leaves the machine: the web query and the remote configuration fail at once.
        options.buildConfig = engine::BuildConfig::parse(
            kBuildSettingsText, "build settings", {"web_endpoint=http://127.0.0.1:1", "remote_config="});
        engine::setPlatform(engine::makeDesktopPlatform(std::move(options)));
        engine::setServices(engine::makeDesktopServices({dataDir, ""}, *engine::platform().http));
        engine::audio().open(*engine::platform().resources, true);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        engine::input().setScreenSize(540, 960);
    }
    ~Headless() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        engine::audio().close();
        engine::setServices(nullptr);
        engine::setPlatform(nullptr);
        fs::remove_all(dataDir);
    }
};

Headless& headless() {
    static Headless instance;
    return instance;
}

// The controller starts in the first frame and creates the start screen, which starts in the
// second; that frame is then drawn.
void runUntilStartScreenDrawn(engine::Scene& scene, engine::render::Renderer& renderer) {
    engine::runFrame(scene, engine::input());
    engine::runFrame(scene, engine::input());
    renderer.draw(scene);
}

void BM_StartToFirstStartScreenFrame(benchmark::State& state) {
    Headless& h = headless();
    for (auto _ : state) {
        engine::render::Renderer renderer(h.sdl);
        engine::Scene scene;
        buildGameScene();
        runUntilStartScreenDrawn(scene, renderer);
        benchmark::DoNotOptimize(scene.find("StartScreen"));
    }
}
// The first run is the player's: nothing decoded or opened yet. Later runs find pictures,
// fonts and sounds in the caches.
BENCHMARK(BM_StartToFirstStartScreenFrame)->Name("StartCold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstStartScreenFrame)->Name("StartWarm")->Unit(benchmark::kMillisecond);

void BM_LanguageSwitch(benchmark::State& state) {
    Headless& h = headless();
    engine::render::Renderer renderer(h.sdl);
    engine::Scene scene;
    buildGameScene();
    runUntilStartScreenDrawn(scene, renderer);
    const char* languages[] = {"french", "arabic", "chine", "english"};
    std::size_t next = 0;
    for (auto _ : state) {
        Main::setGameLangauge(languages[next++ % 4]);
        if (auto* screen = Main::StartScreen_Object.get()) screen->destroy();
        talune::openStartScreen();
        runUntilStartScreenDrawn(scene, renderer);
    }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
