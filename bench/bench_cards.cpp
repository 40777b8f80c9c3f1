// The memory card mode headless: the card level map built with 200 cards (what the hidden
// test mode stores: 196 levels done), and one frame of a 20-card board whose cards all turn,
// without and with drawing into a 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Frame.h"
#include "game/cardsScripts/CardObject.h"
#include "game/cardsScripts/CardPlayScreen_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace {

namespace fs = std::filesystem;

struct Headless {
    fs::path dataDir = fs::temp_directory_path() / ("talune-bench-cards-" + std::to_string(::getpid()));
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
        options.buildConfig = engine::BuildConfig::parse("platform = pc\n", "bench build");
        engine::setPlatform(engine::makeDesktopPlatform(std::move(options)));
        Main::aPlatform = "pc";
        Main::setGameLangauge("english");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        engine::input().setScreenSize(540, 960);
    }
    ~Headless() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        engine::setPlatform(nullptr);
        fs::remove_all(dataDir);
    }
};

Headless& headless() {
    static Headless instance;
    return instance;
}

void BM_BuildMapOf200Cards(benchmark::State& state) {
    headless();
    engine::platform().settings->setInt("gameLevel", 196);
    engine::Scene scene;
    for (auto _ : state) {
        talune::openCardMap();
        engine::runFrame(scene, engine::input());  // the map builds itself as it starts
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMapOf200Cards)->Unit(benchmark::kMillisecond);

// Level 40 on a tall screen: 20 cards. A card whose turn has ended starts the next one, so
// every frame measured turns all twenty.
struct TurningBoard {
    engine::Scene scene;
    talune::CardPlayScreen_Script* board = nullptr;

    TurningBoard() {
        headless();
        talune::openCardBoard(40);
        engine::runFrame(scene, engine::input());
        board = Main::CardPlayScreen_Object->getComponent<talune::CardPlayScreen_Script>();
    }
    void keepTurning() const {
        for (engine::Node* card : board->cardsObjectsArray) card->getComponent<talune::CardObject>()->cardBusy = true;
    }
};

void BM_FrameOf20CardsTurning(benchmark::State& state) {
    TurningBoard turning;
    for (auto _ : state) {
        turning.keepTurning();
        engine::runFrame(turning.scene, engine::input());
    }
    state.counters["cards"] = static_cast<double>(turning.board->cardsObjectsArray.size());
}
BENCHMARK(BM_FrameOf20CardsTurning)->Unit(benchmark::kMicrosecond);

void BM_FrameAndDrawOf20CardsTurning(benchmark::State& state) {
    TurningBoard turning;
    engine::render::Renderer renderer(headless().sdl);
    renderer.draw(turning.scene);  // faces, covers, frame and fonts loaded once
    for (auto _ : state) {
        turning.keepTurning();
        engine::runFrame(turning.scene, engine::input());
        renderer.draw(turning.scene);
    }
}
BENCHMARK(BM_FrameAndDrawOf20CardsTurning)->Unit(benchmark::kMillisecond);

} // namespace
