#pragma once
// Group commit: requests hand their report to one writer thread, which stores everything
// waiting in one transaction and then tells each request whether its report is stored.
// Under load a batch holds hundreds of reports, so the store sees a few commits a second
// per hundred requests instead of one each, and no answer goes out before its report is kept.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Metrics.h"
#include "server/Storage.h"

namespace talune::server {

class ReportWriter {
public:
    using Done = std::function<void(bool stored)>;

    ReportWriter(std::unique_ptr<ReportStore> store, Metrics& metrics);
    ~ReportWriter();
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // done runs on the writer thread once the report's batch is committed or has failed.
    void submit(StoredReport report, Done done);
    void countRejected(std::int64_t day);

    // Stores what is waiting, then ends the thread. Reports submitted later fail at once.
    void stop();

private:
    struct Pending {
        StoredReport report;
        Done done;
    };
    void run();
    void flushRejected(std::vector<std::pair<std::int64_t, std::int64_t>>& rejected);
    void noteFailures(std::uint64_t count, const std::string& why);
    void noteStored();

    std::unique_ptr<ReportStore> store_;
    Metrics& metrics_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    std::vector<std::pair<std::int64_t, std::int64_t>> rejected_;  // day, count
    bool stopping_ = false;
    // Reports lost since the store last took one; the writer thread's own.
    std::uint64_t notStoredInRun_ = 0;
    std::thread thread_;
};

} // namespace talune::server
