// The music's second part made ready ahead of its use, as the controller does two seconds
// after start, on the main thread: opened as a stream (what the game does) against decoded
// whole (what a short effect gets), on a silent sound device.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {

const engine::Resources& packaged() {
    static const engine::Resources resources(TALUNE_DEFAULT_RESOURCES);
    return resources;
}

template <class Load>
void preload(benchmark::State& state, Load load) {
    engine::setLogQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        engine::audio().open(packaged(), /*silent=*/true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(load("raw/sad1"));
        state.PauseTiming();
        engine::audio().close();
        state.ResumeTiming();
    }
}

void BM_MusicPreloadStreamed(benchmark::State& state) {
    preload(state, [](const char* path) { return engine::audio().stream(path); });
}
BENCHMARK(BM_MusicPreloadStreamed)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_MusicPreloadDecodedWhole(benchmark::State& state) {
    preload(state, [](const char* path) { return engine::audio().clip(path); });
}
BENCHMARK(BM_MusicPreloadDecodedWhole)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
