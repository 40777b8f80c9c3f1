#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread and run on the main thread at the start of the next frame.
// Outside services that answer on their own threads hand their results over through here,
// so the game's state is only ever touched from one thread.
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted so far, in posting order. Work posted while draining waits
    // for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// The queue the engine drains every frame.
MainThreadQueue& mainThread();

} // namespace engine
