// The decoder's own thread, which takes the jobs in the order they were asked for.
#include "engine/audio/SoundDecoder.h"

namespace engine {

// Jobs left in the queue are abandoned only after the join, when no other thread touches the
// queue.
SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (auto& job : queue_) abandon(*job);
}

std::shared_ptr<SoundDecoder::Job> SoundDecoder::request(std::filesystem::path file) {
    auto job = newJob(std::move(file));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        // The thread starts with the first request, so a decoder that is never asked has none.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return job;
}

void SoundDecoder::run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so stopping leaves waiting jobs undecoded.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Decodes outside the lock, so request() need not wait for it.
        work(*job);
    }
}

} // namespace engine
