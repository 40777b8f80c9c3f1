#pragma once
// Counters of the running server, read at /metrics in the Prometheus text format.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace talune::server {

class Metrics {
public:
    std::atomic<std::uint64_t> requests{0};
    std::atomic<std::uint64_t> reportsRecorded{0};
    std::atomic<std::uint64_t> reportsFailed{0};   // decoded, but the store refused them
    std::atomic<std::uint64_t> queriesRejected{0}; // did not decode
    std::atomic<std::uint64_t> queriesOversized{0};
    std::atomic<std::uint64_t> updateAnswers{0};
    std::atomic<std::uint64_t> rulesReloads{0};
    std::atomic<std::uint64_t> rulesRefused{0};
    std::atomic<std::uint64_t> notFound{0};

    void observeLatency(double seconds);
    std::string text() const;

    // Upper bounds of the latency buckets, in seconds.
    static constexpr std::array<double, 10> kBuckets{0.0005, 0.001, 0.002, 0.005, 0.01, 0.025, 0.05, 0.1, 0.5, 2.0};

private:
    std::array<std::atomic<std::uint64_t>, kBuckets.size() + 1> buckets_{};
    std::atomic<std::uint64_t> latencyMicros_{0};
};

} // namespace talune::server
