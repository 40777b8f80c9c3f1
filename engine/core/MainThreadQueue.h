#pragma once
#include <chrono>
#include <condition_variable>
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

    // Outside work under way on another thread whose result will be posted here: a service
    // marks its start and, once the result is posted, its end. A headless run waits for it
    // before each frame, so an answer always lands in the frame after it was asked for,
    // however busy the machine is, and a scripted run plays the same every time.
    void beginOutsideWork();
    void endOutsideWork();
    // True once no outside work is under way; false when the timeout passed first.
    bool waitForOutsideWork(std::chrono::milliseconds timeout);

    // Back to an empty queue with no outside work under way, as at program start. Only
    // once the services that post here are gone: work of theirs would end uncounted.
    void reset();

private:
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::vector<std::function<void()>> pending_;
    int outsideWork_ = 0;
};

// The queue the engine drains every frame.
MainThreadQueue& mainThread();

} // namespace engine
