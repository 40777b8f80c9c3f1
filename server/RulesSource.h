#pragma once
// The rules in force, taken up again whenever their file changes. A changed file with a
// fault is refused, logged and counted; the rules read before stay in force.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/Metrics.h"
#include "server/Rules.h"

namespace talune::server {

class RulesSource {
public:
    // No path: no rules, every answer empty. Throws RulesError when the file is faulty at start.
    RulesSource(std::optional<std::filesystem::path> path, Metrics& metrics,
                std::chrono::milliseconds pollEvery = std::chrono::milliseconds(500));
    ~RulesSource();
    RulesSource(const RulesSource&) = delete;
    RulesSource& operator=(const RulesSource&) = delete;

    std::shared_ptr<const Rules> current() const { return current_.load(); }

    // Looks at the file now; the watcher calls it on its own.
    void reloadIfChanged();

private:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::optional<Stamp> stampOf() const;
    void watch(std::chrono::milliseconds pollEvery);

    std::optional<std::filesystem::path> path_;
    Metrics& metrics_;
    std::atomic<std::shared_ptr<const Rules>> current_;
    // One look at the file at a time: the watcher and a caller looking at once would both
    // take up (or refuse) the same change.
    std::mutex reloadMutex_;
    std::optional<Stamp> stamp_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace talune::server
