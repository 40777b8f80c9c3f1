/*
 * Carries work from other threads to the caller of drain(), and counts outside work so that a
 * caller can wait for it. One mutex guards both the list and the count.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets the work run unlocked, so it can call post() without
        // deadlock.
        batch.swap(pending_);
    }
    for (auto& work : batch) work();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

void MainThreadQueue::beginOutsideWork() {
    std::lock_guard lock(mutex_);
    ++outsideWork_;
}

void MainThreadQueue::endOutsideWork() {
    {
        std::lock_guard lock(mutex_);
        --outsideWork_;
    }
    settled_.notify_all();
}

bool MainThreadQueue::waitForOutsideWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The count is tested before sleeping, so with no work under way this returns true at once.
    return settled_.wait_for(lock, timeout, [this] { return outsideWork_ <= 0; });
}

void MainThreadQueue::reset() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(pending_);
        outsideWork_ = 0;
    }
    settled_.notify_all();
    // The dropped work is destroyed outside the lock, as drain() runs it outside.
}

MainThreadQueue& mainThread() {
    static MainThreadQueue queue;
    return queue;
}

} // namespace engine
