/*
 * Callers append reports and rejected counts under mutex_, and one thread swaps both lists out and
 * works on the store without the lock, so a slow store does not hold up submit(). Each round
 * writes the rejected counts first, then the batch, and last calls each report's callback.
 * Stopping lets the thread empty both lists before it ends.
 */
#include "server/ReportWriter.h"

#include <algorithm>

#include "server/Log.h"

namespace talune::server {

// thread_ is the last member, so run() starts when the mutex and the lists already exist.
ReportWriter::ReportWriter(std::unique_ptr<ReportStore> store, Metrics& metrics)
    : store_(std::move(store)), metrics_(metrics), thread_([this] { run(); }) {}

ReportWriter::~ReportWriter() { stop(); }

void ReportWriter::submit(StoredReport report, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            pending_.push_back({std::move(report), std::move(done)});
            wake_.notify_one();
            return;
        }
    }
    // Runs on the caller's thread after the lock is released, so the callback may call this writer
    // again.
    done(false);
}

void ReportWriter::countRejected(std::int64_t day) {
    std::lock_guard lock(mutex_);
    // Days 5, 5, 6 give (5, 2) and (6, 1). Only the last entry is compared, so a day that returns
    // later gets a second entry.
    if (!rejected_.empty() && rejected_.back().first == day) ++rejected_.back().second;
    else rejected_.emplace_back(day, 1);
    wake_.notify_one();
}

void ReportWriter::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    // A second stop, such as the destructor's, finds the thread already joined.
    if (thread_.joinable()) thread_.join();
}

void ReportWriter::flushRejected(std::vector<std::pair<std::int64_t, std::int64_t>>& rejected) {
    for (const auto& [day, count] : rejected) {
        try {
            store_->countRejected(day, count);
        } catch (const std::exception& e) {
            // The count is dropped, not tried again; an exception leaving the thread would end the
            // process.
            logError("rejected_count_lost", {{"count", std::to_string(count)}, {"why", e.what()}});
        }
    }
    rejected.clear();
}

void ReportWriter::noteFailures(std::uint64_t count, const std::string& why) {
    if (count == 0) return;
    // A store that fails, fails every request (a full disk, a database gone): one line when
    // that begins, not one per report, which would flood the log on the same full disk.
    if (notStoredInRun_ == 0) logError("reports_not_stored", {{"why", why}});
    notStoredInRun_ += count;
}

void ReportWriter::noteStored() {
    if (notStoredInRun_ == 0) return;
    logInfo("reports_stored_again", {{"not_stored_meanwhile", std::to_string(notStoredInRun_)}});
    notStoredInRun_ = 0;
}

void ReportWriter::run() {
    std::vector<Pending> batch;
    std::vector<StoredReport> reports;
    std::vector<std::pair<std::int64_t, std::int64_t>> rejected;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty() || !rejected_.empty(); });
            if (pending_.empty() && rejected_.empty() && stopping_) return;
            batch.swap(pending_);
            rejected.swap(rejected_);
        }
        if (!rejected.empty()) flushRejected(rejected);
        if (batch.empty()) continue;
        reports.clear();
        for (Pending& p : batch) reports.push_back(std::move(p.report));
        std::vector<bool> stored(batch.size(), true);
        try {
            store_->record(reports);
        } catch (const std::exception& e) {
            // One report the store refuses must not take the others of its batch with it:
            // each is tried again alone.
            std::string why = e.what();
            for (std::size_t i = 0; i < reports.size(); ++i) {
                try {
                    // Needs record() to keep all of a batch or nothing, or this retry would store
                    // reports twice.
                    store_->record({reports[i]});
                } catch (const std::exception& alone) {
                    stored[i] = false;
                    why = alone.what();
                }
            }
            noteFailures(static_cast<std::uint64_t>(std::count(stored.begin(), stored.end(), false)), why);
        }
        // Comes after noteFailures(), so a partly stored batch opens and closes a run of failures
        // in one round.
        if (std::find(stored.begin(), stored.end(), true) != stored.end()) noteStored();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            (stored[i] ? metrics_.reportsRecorded : metrics_.reportsFailed).fetch_add(1);
            batch[i].done(stored[i]);
        }
        batch.clear();
    }
}

} // namespace talune::server
