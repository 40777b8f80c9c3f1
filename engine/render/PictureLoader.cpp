/*
 * Decodes pictures on background threads before they are needed. A request queues a job and
 * returns a ticket; a worker decodes it with the lock released, and taking the ticket waits for
 * the result and hands its surface to the caller. One mutex guards the queue, the wanted tickets
 * and the results. A ticket no longer wanted when its decode ends has its surface freed by the
 * worker.
 */
#include "engine/render/PictureLoader.h"

#include <SDL2/SDL.h>

namespace engine::render {
namespace {

constexpr int kThreads = 2;

} // namespace

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A decode under way is finished first, so the leftover results are freed only after the join.
    for (std::thread& thread : threads_) thread.join();
    for (auto& [ticket, result] : results_)
        if (result.surface) SDL_FreeSurface(result.surface);
}

PictureLoader::Ticket PictureLoader::request(std::filesystem::path file, std::optional<PixelSize> fit, bool mirrored) {
    std::lock_guard lock(mutex_);
    // The threads start with the first request, so an unused loader has none.
    if (threads_.empty())
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { run(); });
    const Ticket ticket = next_++;
    queue_.push_back({ticket, std::move(file), fit, mirrored});
    wanted_[ticket] = true;
    wake_.notify_one();
    return ticket;
}

bool PictureLoader::done(Ticket ticket) const {
    std::lock_guard lock(mutex_);
    return results_.count(ticket) != 0;
}

PictureLoader::Result PictureLoader::take(Ticket ticket) {
    std::unique_lock lock(mutex_);
    // Without this, a dropped or already taken ticket would wait forever.
    if (!wanted_.count(ticket)) return {nullptr, "no such decode"};
    finished_.wait(lock, [&] { return results_.count(ticket) != 0; });
    Result result = results_[ticket];
    results_.erase(ticket);
    wanted_.erase(ticket);
    return result;
}

void PictureLoader::drop(Ticket ticket) {
    std::lock_guard lock(mutex_);
    // Tells a worker in the middle of this decode to discard its result.
    wanted_.erase(ticket);
    std::erase_if(queue_, [&](const Job& job) { return job.ticket == ticket; });
    if (auto it = results_.find(ticket); it != results_.end()) {
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        results_.erase(it);
    }
}

void PictureLoader::dropAll() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    wanted_.clear();
    finished_.wait(lock, [&] { return busy_ == 0; });
    for (auto& [ticket, result] : results_)
        if (result.surface) SDL_FreeSurface(result.surface);
    results_.clear();
}

void PictureLoader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Raised under the same lock as the pop, so dropAll() cannot miss a job that has left the
        // queue.
        ++busy_;
        lock.unlock();
        Result result;
        try {
            const DrawingPixels pixels = decodeForDrawing(job.file, job.fit, job.mirrored);
            result.surface = pixels.surface, result.opaque = pixels.opaque;
        } catch (const PictureError& e) {
            result.error = e.what();
        }
        lock.lock();
        --busy_;
        if (wanted_.count(job.ticket)) results_[job.ticket] = result;
        else if (result.surface) SDL_FreeSurface(result.surface);
        // Wakes all, since waiters look for different tickets or for busy_ to reach 0.
        finished_.notify_all();
    }
}

} // namespace engine::render
