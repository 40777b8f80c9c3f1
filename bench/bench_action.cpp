// The action play as it runs late: level 200 played headless for 20 simulated minutes with
// the spawn interval at its floor, the heroine kept alive (her health and its cap raised
// every frame, since regeneration caps health every second) and never winning, the first
// row taken whenever a level-up view opens. Every frame's steps and contacts are timed;
// every 30th frame is also drawn into a 540 x 960 software renderer and timed. Reported:
// the enemies and coins alive at the end (and each minute on standard error), the median
// and 99th percentile of steps+contacts, of the render and of the whole drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/runtime/Frame.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "headless_game.h"

namespace {

using Play = talune::ActionPlayScreen_Script;

constexpr int kLevel = 200;
constexpr unsigned kSeed = 20260101;
constexpr int kMinutes = 20;
constexpr int kFramesPerMinute = 60 * engine::Scene::kFramesPerSecond;
constexpr int kDrawEvery = 30;
constexpr float kSpawnIntervalFloor = 0.02f;
constexpr float kUndying = 1e9f;

// Milliseconds one piece of work takes.
template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Three series of times kept apart, each reported as its median and 99th percentile.
class Spread {
public:
    void add(double ms) { samples_.push_back(ms); }
    double at(double fraction) {
        std::sort(samples_.begin(), samples_.end());
        return samples_[static_cast<std::size_t>(fraction * static_cast<double>(samples_.size() - 1) + 0.5)];
    }
    void report(benchmark::State& state, const std::string& prefix) {
        state.counters[prefix + "median_ms"] = at(0.5);
        state.counters[prefix + "p99_ms"] = at(0.99);
    }

private:
    std::vector<double> samples_;
};

// Enemies and coins alive: nodes of the play's enemy tag, and the coins lying on the field.
int enemiesAlive(const engine::Scene& scene) {
    int count = 0;
    scene.visit([&](engine::Node& node) { count += node.tag == "enemies"; });
    return count;
}

// What the player and the bench do between frames: keep her alive, keep the level from
// being won, take the first row of an open level-up view.
void keepPlaying(Play& play) {
    if (talune::TaluneScript* heroine = Play::taluneSpace.get()) {
        heroine->TaluneHealthMax = kUndying;
        heroine->TaluneHealth = kUndying;
    }
    Play::enemiesKilled = 0;
    Play::enemiesCreateTimeSpeed = kSpawnIntervalFloor;
    if (engine::Node* view = Play::selectWeaponsViewBackground.get())
        for (const auto& row : view->children())
            if (row->name != "viewTitleGameObject") {
                play.viewObjectClicked(*row);
                break;
            }
}

void BM_ActionLevel200For20Minutes(benchmark::State& state) {
    HeadlessGame game(false);
    // The same ghosts every run, so that runs before and after a change compare.
    engine::seedRandom(kSeed);
    Main::aPlatform = "pc";
    Main::setGameLangauge("english");
    for (auto _ : state) {
        engine::Scene scene;
        engine::render::Renderer renderer(game.renderer(), game.surface());
        // The main camera is the scene's first node, as in the game.
        engine::Node::create("Main Camera").tag = engine::world::Camera::kMainTag;
        talune::openActionPlay(kLevel);
        engine::runFrame(scene, engine::input());
        Play& play = *Main::ActionPlayScreen_Object->getComponent<Play>();
        Spread steps, render, frame;
        for (int minute = 1; minute <= kMinutes; ++minute) {
            for (int f = 0; f < kFramesPerMinute; ++f) {
                keepPlaying(play);
                const double stepMs = millisecondsOf([&] { engine::runFrame(scene, engine::input()); });
                steps.add(stepMs);
                if (f % kDrawEvery == 0) {
                    const double drawMs = millisecondsOf([&] { renderer.draw(scene); });
                    render.add(drawMs);
                    frame.add(stepMs + drawMs);
                }
            }
            std::fprintf(stderr, "minute %2d: %6d enemies, %6d coins, steps+contacts median %.3f ms, render %.1f ms\n",
                         minute, enemiesAlive(scene), Play::coinsCount, steps.at(0.5), render.at(0.5));
        }
        state.counters["enemies"] = enemiesAlive(scene);
        state.counters["coins"] = Play::coinsCount;
        steps.report(state, "steps_");
        render.report(state, "render_");
        frame.report(state, "frame_");
        scene.clear();
    }
}
BENCHMARK(BM_ActionLevel200For20Minutes)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
