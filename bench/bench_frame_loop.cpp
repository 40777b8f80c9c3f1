// The frame loop over a scene of 10,000 nodes: UI images (simple and nine-slice), texts,
// and plain nodes whose behaviours step every frame; with and without drawing into a
// 540 x 960 software renderer, as the headless run and the screenshots do. The frame alone
// also at 100,000 nodes, whose cost should be about ten times that of 10,000.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "frame_times.h"
#include "software_target.h"

namespace {

using engine::Node;

constexpr int kGroups = 100;  // unless the benchmark asks for more
// addMember splits at the fixed indexes 40 and 60, so raising this only adds plain nodes.
constexpr int kPerGroup = 100;  // 40 images, 20 texts, 40 plain nodes with a behaviour

// Moves its node every frame without letting it wander: in each 120 frames there are 60 steps of
// +0.5 and 60 of -0.5. Starting from 0, x reaches 29.5 at frame 59, -0.5 at frame 119 and 0 again
// at frame 120, so a long run measures the same layout as a short one.
class Drifter : public engine::Behaviour {
public:
    void update() override {
        phase_ += 1;
        node().localPosition.x += (phase_ % 120 < 60) ? 0.5f : -0.5f;
    }

private:
    int phase_ = 0;
};

// One layer holding groups of kPerGroup members, with the input its frames read. Construction also
// runs the first frames, so benchmarks begin with a scene already under way.
struct BenchScene {
    engine::Scene scene;
    engine::Input input;

    explicit BenchScene(int groups = kGroups) {
        Node& layer = scene.createNode("Layer");
        layer.addComponent<engine::ui::UILayer>();
        for (int g = 0; g < groups; ++g) {
            Node& group = scene.createNode("group" + std::to_string(g), &layer);
            // A grid of 10 by 10 cells, each 54 x 96, fills 540 x 960 around the centre: group 0
            // sits at (-243, -432) and group 99 at (243, 432). Group 100 lands on group 0 again,
            // so 1,000 groups lie ten deep.
            group.localPosition = {static_cast<float>(g % 10) * 54 - 243, static_cast<float>(g / 10 % 10) * 96 - 432, 0};
            group.size = {54, 96};
            for (int i = 0; i < kPerGroup; ++i) addMember(group, i);
        }
        for (int i = 0; i < 2; ++i) engine::runFrame(scene, input);  // every behaviour started
    }

    void addMember(Node& group, int i) {
        Node& node = scene.createNode("n" + std::to_string(i), &group);
        // Five columns 10 apart and, for 100 members, twenty rows 4 apart: x runs from -20 to 20
        // and y from -40 to 36. Members are 12 x 12, so neighbours overlap.
        node.localPosition = {static_cast<float>(i % 5) * 10 - 20, static_cast<float>(i / 5) * 4 - 40, 0};
        node.size = {12, 12};
        if (i < 40) {
            auto& image = node.addComponent<engine::ui::Image>();
            // Even members are nine-slice and odd ones keep their aspect, which gives twenty of
            // each in a group.
            if (i % 2 == 0) {
                image.setSprite("shapes/selected-button-choose-circle");
                image.type = engine::ui::ImageType::Sliced;
                image.pixelsPerUnitMultiplier = 8;
            } else {
                image.setSprite("drawable/langbutton");
                image.preserveAspect = true;
            }
            // One button per group, on its first image.
            if (i == 0) node.addComponent<engine::ui::Button>();
        } else if (i < 60) {
            auto& text = node.addComponent<engine::ui::Text>();
            text.text = std::to_string(i);
            text.fontPath = "fonts/Burbank Big Condensed";
            text.fontSize = 10;
            text.alignment = engine::ui::TextAlignment::MiddleCenter;
        } else {
            node.addComponent<Drifter>();
        }
    }
};

void BM_RunFrame(benchmark::State& state) {
    const auto groups = static_cast<int>(state.range(0));
    BenchScene bench(groups);
    FrameTimes times;
    for (auto _ : state) times.time([&] { engine::runFrame(bench.scene, bench.input); });
    times.report(state);
    // Counts each group node with its members, plus the layer: 100 groups make 10,101 nodes and
    // 1,000 make 101,001.
    state.counters["nodes"] = groups * (kPerGroup + 1) + 1;
}
BENCHMARK(BM_RunFrame)->ArgName("groups")->Arg(kGroups)->Arg(10 * kGroups)->Unit(benchmark::kMillisecond);

// The 100,000-node frame against the 10,000-node one, timed in turns.
void BM_RunFrameRatio(benchmark::State& state) {
    BenchScene small(kGroups), large(10 * kGroups);
    timeInTurns(state, "10k", [&] { engine::runFrame(small.scene, small.input); }, "100k",
                [&] { engine::runFrame(large.scene, large.input); });
}
BENCHMARK(BM_RunFrameRatio)->Unit(benchmark::kMillisecond);

// Press and release alternate at the same point, one per frame, so a full click takes two
// iterations and the time reported is the average over both kinds of frame.
void BM_RunFrameWithClick(benchmark::State& state) {
    BenchScene bench;
    bool down = true;
    for (auto _ : state) {
        if (down) bench.input.pointerPress({30, 54});
        else bench.input.pointerRelease({30, 54});
        down = !down;
        engine::runFrame(bench.scene, bench.input);
    }
}
BENCHMARK(BM_RunFrameWithClick)->Unit(benchmark::kMillisecond);

// No frame runs between draws, so each iteration draws an unchanged scene.
void BM_Draw(benchmark::State& state) {
    BenchScene bench;
    SoftwareTarget target;
    engine::render::Renderer renderer(target.sdl);
    renderer.draw(bench.scene);  // pictures, fonts and text lines loaded once
    for (auto _ : state) renderer.draw(bench.scene);
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

// Steps before drawing, so each picture shows positions the Drifters have just changed. The draw
// ahead of the loop keeps first-time loading out of the timing.
void BM_RunFrameAndDraw(benchmark::State& state) {
    BenchScene bench;
    SoftwareTarget target;
    engine::render::Renderer renderer(target.sdl);
    renderer.draw(bench.scene);
    for (auto _ : state) {
        engine::runFrame(bench.scene, bench.input);
        renderer.draw(bench.scene);
    }
}
BENCHMARK(BM_RunFrameAndDraw)->Unit(benchmark::kMillisecond);

// Asks at the middle of a 540 x 960 screen. DoNotOptimize keeps the otherwise unused result from
// being optimised away.
void BM_HitTest(benchmark::State& state) {
    BenchScene bench;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ui::hitTest(bench.scene, {270, 480}, {540, 960}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMillisecond);

} // namespace
