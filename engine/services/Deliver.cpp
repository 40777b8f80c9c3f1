/*
 * Counts frames down with a closure that posts its successor: for 2 frames, two drains count and
 * the third runs the work.
 */
#include "engine/services/Deliver.h"

namespace engine {

void deliverAfterFrames(MainThreadQueue& queue, int frames, std::function<void()> work) {
    if (frames <= 0) {
        queue.post(std::move(work));
        return;
    }
    queue.post([&queue, frames, work = std::move(work)]() mutable {
        deliverAfterFrames(queue, frames - 1, std::move(work));
    });
}

} // namespace engine
