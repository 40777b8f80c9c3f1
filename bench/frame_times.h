#pragma once
// The spread of per-iteration times, for budgets stated as a median and a 99th percentile:
// each iteration is timed on its own and the figures are reported as counters (ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class FrameTimes {
public:
    template <class Work>
    void time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void report(benchmark::State& state) {
        if (samples_.empty()) return;
        const auto [median, p99] = medianAndP99();
        state.counters["median_ms"] = median;
        state.counters["p99_ms"] = p99;
    }

    // Zero for both when nothing was timed.
    std::pair<double, double> medianAndP99() {
        if (samples_.empty()) return {0, 0};
        std::sort(samples_.begin(), samples_.end());
        return {at(0.5), at(0.99)};
    }

private:
    double at(double fraction) const {
        const auto last = static_cast<double>(samples_.size() - 1);
        return samples_[static_cast<std::size_t>(fraction * last + 0.5)];
    }

    std::vector<double> samples_;
};

// A small and a large workload timed in turns of some frames each, so that both see much the
// same load of a shared machine while each stays warm in the caches through its turn: the
// median and 99th percentile of each under its name, and the ratios of large to small.
template <class Small, class Large>
void timeInTurns(benchmark::State& state, const std::string& smallName, Small&& small, const std::string& largeName,
                 Large&& large) {
    constexpr int kFramesPerTurn = 30;
    FrameTimes smallTimes, largeTimes;
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerTurn; ++f) smallTimes.time(small);
        for (int f = 0; f < kFramesPerTurn; ++f) largeTimes.time(large);
    }
    const auto [smallMedian, smallP99] = smallTimes.medianAndP99();
    const auto [largeMedian, largeP99] = largeTimes.medianAndP99();
    state.counters["median_" + smallName + "_ms"] = smallMedian;
    state.counters["median_" + largeName + "_ms"] = largeMedian;
    state.counters["p99_" + smallName + "_ms"] = smallP99;
    state.counters["p99_" + largeName + "_ms"] = largeP99;
    state.counters["median_ratio"] = largeMedian / smallMedian;
    state.counters["p99_ratio"] = largeP99 / smallP99;
}
