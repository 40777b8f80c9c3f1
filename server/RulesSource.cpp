/*
 * Holds one parsed set of rules and replaces it whole when the file's time or size changes. The
 * constructor loads the first set, then a thread polls through reloadIfChanged until the
 * destructor stops it. A reader keeps the set it took alive through its shared pointer, even after
 * a swap.
 */
#include "server/RulesSource.h"

#include "server/Log.h"

namespace talune::server {

RulesSource::RulesSource(std::optional<std::filesystem::path> path, Metrics& metrics, std::chrono::milliseconds pollEvery)
    : path_(std::move(path)), metrics_(metrics) {
    if (!path_) {
        current_.store(std::make_shared<const Rules>());
        return;
    }
    // Taken before the load, so a file rewritten between the two steps differs from this stamp and
    // is read again at the next poll.
    stamp_ = stampOf();
    current_.store(std::make_shared<const Rules>(Rules::load(path_->string())));
    watcher_ = std::thread([this, pollEvery] { watch(pollEvery); });
}

RulesSource::~RulesSource() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (watcher_.joinable()) watcher_.join();
}

std::optional<RulesSource::Stamp> RulesSource::stampOf() const {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(*path_, error);
    if (error) return std::nullopt;
    const auto size = std::filesystem::file_size(*path_, error);
    if (error) return std::nullopt;
    return Stamp{modified, size};
}

void RulesSource::reloadIfChanged() {
    if (!path_) return;
    std::lock_guard lock(reloadMutex_);
    const std::optional<Stamp> stamp = stampOf();
    // A file removed or half replaced is no new rules: keep what is in force.
    if (!stamp || stamp == stamp_) return;
    // Noted before the load, so a refused file is logged and counted once, not at every poll,
    // until it changes again.
    stamp_ = stamp;
    try {
        auto rules = std::make_shared<const Rules>(Rules::load(path_->string()));
        const std::size_t count = rules->rules().size();
        current_.store(std::move(rules));
        metrics_.rulesReloads.fetch_add(1);
        logInfo("rules_reloaded", {{"file", path_->string()}, {"rules", std::to_string(count)}});
    } catch (const RulesError& e) {
        metrics_.rulesRefused.fetch_add(1);
        logError("rules_refused", {{"file", path_->string()}, {"why", e.what()}});
    }
}

void RulesSource::watch(std::chrono::milliseconds pollEvery) {
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, pollEvery, [this] { return stopping_; })) {
        // Released during the load so that the destructor can set stopping_ meanwhile; its join
        // still waits for that load to end.
        lock.unlock();
        reloadIfChanged();
        lock.lock();
    }
}

} // namespace talune::server
