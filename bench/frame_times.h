#pragma once
// The spread of per-iteration times, for budgets stated as a median and a 99th percentile:
// each iteration is timed on its own and the figures are reported as counters (ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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
