#pragma once
#include <functional>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// Runs work on the main thread after the queue has been drained `frames` more times
// (0: at the next drain). The engine drains once a frame, so fakes use this to answer
// after a scripted number of frames, the same in every run.
void deliverAfterFrames(MainThreadQueue& queue, int frames, std::function<void()> work);

} // namespace engine
