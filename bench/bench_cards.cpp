// The memory card mode headless: the card level map built with 200 cards (what the hidden
// test mode stores: 196 levels done), and one frame of a 20-card board whose cards all turn,
// without and with drawing into a 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Frame.h"
#include "game/cardsScripts/CardObject.h"
#include "game/cardsScripts/CardPlayScreen_Script.h"
#include "game/cardsScripts/MainCardPlayScreen_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "headless_game.h"

namespace {

// The card screens need the controller's tables and platform word, not the controller.
HeadlessGame& headless() {
    static HeadlessGame instance(false);
    static const bool ready = [] {
        Main::aPlatform = "pc";
        Main::setGameLangauge("english");
        return true;
    }();
    (void)ready;
    return instance;
}

void BM_BuildMapOf200Cards(benchmark::State& state) {
    headless();
    engine::platform().settings->setInt("gameLevel", 196);
    engine::Scene scene;
    int cards = 0;
    for (auto _ : state) {
        talune::openCardMap();
        engine::runFrame(scene, engine::input());  // the map builds itself as it starts
        state.PauseTiming();
        cards = Main::MainCardPlayScreen_Object->getComponent<talune::MainCardPlayScreen_Script>()->cardCount;
        scene.clear();
        state.ResumeTiming();
    }
    state.counters["cards"] = cards;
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
    engine::render::Renderer renderer(headless().renderer(), headless().surface());
    renderer.draw(turning.scene);  // faces, covers, frame and fonts loaded once
    for (auto _ : state) {
        turning.keepTurning();
        engine::runFrame(turning.scene, engine::input());
        renderer.draw(turning.scene);
    }
}
BENCHMARK(BM_FrameAndDrawOf20CardsTurning)->Unit(benchmark::kMillisecond);

} // namespace
