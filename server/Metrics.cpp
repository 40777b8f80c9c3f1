/*
 * Sorts request latencies into buckets and renders the counters as one text page. Each latency
 * raises a single bucket; text() does the adding up, because the histogram format wants cumulative
 * counts. Nothing locks the counters together, so a page made under load may mix slightly
 * different moments.
 */
#include "server/Metrics.h"

#include <cstdio>

namespace talune::server {

// A time of 0.003 s passes 0.0005, 0.001 and 0.002 and lands in bucket 3, whose bound is 0.005. A
// time equal to a bound stays in that bucket; one above 2.0 goes to the extra last slot.
void Metrics::observeLatency(double seconds) {
    std::size_t bucket = 0;
    while (bucket < kBuckets.size() && seconds > kBuckets[bucket]) ++bucket;
    buckets_[bucket].fetch_add(1, std::memory_order_relaxed);
    // Kept as whole microseconds, fractions cut off, so an integer atomic can hold the sum. The
    // time must not be negative, as the cast is to an unsigned type.
    latencyMicros_.fetch_add(static_cast<std::uint64_t>(seconds * 1e6), std::memory_order_relaxed);
}

std::string Metrics::text() const {
    std::string out;
    const auto counter = [&out](const char* name, const char* help, const std::atomic<std::uint64_t>& value) {
        out.append("# HELP ").append(name).append(" ").append(help).append("\n# TYPE ").append(name).append(" counter\n");
        out.append(name).append(" ").append(std::to_string(value.load())).append("\n");
    };
    counter("talune_requests_total", "HTTP requests answered.", requests);
    counter("talune_reports_recorded_total", "Status reports stored.", reportsRecorded);
    counter("talune_reports_failed_total", "Decoded reports the store refused.", reportsFailed);
    counter("talune_queries_rejected_total", "Web queries that did not decode.", queriesRejected);
    counter("talune_queries_oversized_total", "Web queries refused for their length.", queriesOversized);
    counter("talune_update_answers_total", "Answers that send a copy to the update screen.", updateAnswers);
    counter("talune_rules_reloads_total", "Rules files taken up after a change.", rulesReloads);
    counter("talune_rules_refused_total", "Changed rules files refused for a fault.", rulesRefused);
    counter("talune_not_found_total", "Requests for no known path.", notFound);

    out.append("# HELP talune_request_seconds Time from a request's first line to its answer.\n");
    out.append("# TYPE talune_request_seconds histogram\n");
    std::uint64_t cumulative = 0;
    char bound[32];
    // Goes one step past the bounds for the +Inf bucket.
    for (std::size_t i = 0; i <= kBuckets.size(); ++i) {
        cumulative += buckets_[i].load();
        if (i < kBuckets.size()) std::snprintf(bound, sizeof bound, "%g", kBuckets[i]);
        out.append("talune_request_seconds_bucket{le=\"").append(i < kBuckets.size() ? bound : "+Inf");
        out.append("\"} ").append(std::to_string(cumulative)).append("\n");
    }
    std::snprintf(bound, sizeof bound, "%.6f", static_cast<double>(latencyMicros_.load()) / 1e6);
    out.append("talune_request_seconds_sum ").append(bound).append("\n");
    // The running total serves as the count, so it equals the +Inf bucket even while requests
    // arrive.
    out.append("talune_request_seconds_count ").append(std::to_string(cumulative)).append("\n");
    return out;
}

} // namespace talune::server
