// Start-up to the first drawn frame of the start screen, a language switch from the
// language menu (new tables, the start screen built again and drawn), and the start
// screen's frames through two rounds of its background cycle, alone and under the slot
// view, measured headless into a
// 540 x 960 software renderer with the packaged resources and a silent sound device.
#include <benchmark/benchmark.h>

#include <string>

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
#include "frame_times.h"
#include "headless_game.h"

namespace {

namespace fs = std::filesystem;

HeadlessGame& headless() {
    static HeadlessGame instance(true);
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
    HeadlessGame& h = headless();
    for (auto _ : state) {
        engine::render::Renderer renderer(h.renderer(), h.surface());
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
    HeadlessGame& h = headless();
    engine::render::Renderer renderer(h.renderer(), h.surface());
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

// Frames of the start screen a run after another, each its step and its drawing, after
// `ready` has brought the screen to what is measured.
template <class Ready>
void timeStartScreenFrames(benchmark::State& state, const Ready& ready) {
    HeadlessGame& h = headless();
    engine::render::Renderer renderer(h.renderer(), h.surface());
    engine::Scene scene;
    buildGameScene();
    runUntilStartScreenDrawn(scene, renderer);
    ready(scene, renderer);
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            engine::runFrame(scene, engine::input());
            renderer.draw(scene);
        });
    }
    times.report(state);
}

// Two rounds of the 41 background pictures, each shown 8 frames, the next decoded ahead.
void BM_StartScreenFrame(benchmark::State& state) {
    timeStartScreenFrames(state, [](engine::Scene&, engine::render::Renderer&) {});
}
BENCHMARK(BM_StartScreenFrame)->Iterations(2 * 41 * 8)->Unit(benchmark::kMillisecond);

// The same with the slot view open over the start screen: its darkened backdrop, the four
// rows and their pictures, over the background still cycling beneath.
void BM_SlotViewFrame(benchmark::State& state) {
    timeStartScreenFrames(state, [&](engine::Scene& scene, engine::render::Renderer& renderer) {
        engine::input().keyPress(engine::Key::Return);
        engine::runFrame(scene, engine::input());
        engine::input().keyRelease(engine::Key::Return);
        for (int settle = 0; settle < 3; ++settle) {
            engine::runFrame(scene, engine::input());
            renderer.draw(scene);
        }
        if (!scene.find("SelectSlotView")) state.SkipWithError("the slot view did not open");
    });
}
BENCHMARK(BM_SlotViewFrame)->Iterations(2 * 41 * 8)->Unit(benchmark::kMillisecond);
