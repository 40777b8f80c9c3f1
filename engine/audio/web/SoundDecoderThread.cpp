// The page has one thread: a sound asked for ahead is decoded when it is claimed, in the
// frame that plays it, as if the decode ahead had not begun in time.
#include "engine/audio/SoundDecoder.h"

namespace engine {

SoundDecoder::~SoundDecoder() {
    for (auto& job : queue_) abandon(*job);
}

std::shared_ptr<SoundDecoder::Job> SoundDecoder::request(std::filesystem::path file) {
    auto job = newJob(std::move(file));
    queue_.push_back(job);
    return job;
}

} // namespace engine
