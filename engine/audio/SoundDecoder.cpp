#include "engine/audio/SoundDecoder.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

// What a request stands for: queued until a thread begins it, the decoder's or the one that
// claims it.
class SoundDecoder::Job {
public:
    explicit Job(std::filesystem::path file) : file_(std::move(file)) {}

    // Takes the job for this thread; false when another thread has it, or it was abandoned.
    bool begin() {
        std::lock_guard lock(mutex_);
        if (state_ != State::Queued) return false;
        state_ = State::Running;
        return true;
    }
    void decode() {
        std::string error;
        Mix_Chunk* chunk = decodeSound(file_, error);
        std::lock_guard lock(mutex_);
        chunk_ = chunk;
        error_ = std::move(error);
        state_ = State::Done;
        done_.notify_all();
    }
    Mix_Chunk* take(std::string& error) {
        if (begin()) decode();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return state_ == State::Done; });
        error = error_;
        return std::exchange(chunk_, nullptr);
    }
    void abandon() {
        std::unique_lock lock(mutex_);
        if (state_ == State::Running) done_.wait(lock, [this] { return state_ == State::Done; });
        if (chunk_) Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        state_ = State::Abandoned;
    }

private:
    enum class State { Queued, Running, Done, Abandoned };
    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
    Mix_Chunk* chunk_ = nullptr;
    std::string error_;
};

Mix_Chunk* decodeSound(const std::filesystem::path& file, std::string& error) {
    // The mixer's loader keeps state of its own while it decodes: two decodes at once, one
    // on each thread, now and then fail.
    static std::mutex oneAtATime;
    std::lock_guard lock(oneAtATime);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) error = Mix_GetError();
    return chunk;
}

Mix_Chunk* SoundDecoder::claim(Job& job, std::string& error) { return job.take(error); }

void SoundDecoder::abandon(Job& job) { job.abandon(); }

std::shared_ptr<SoundDecoder::Job> SoundDecoder::newJob(std::filesystem::path file) {
    return std::make_shared<Job>(std::move(file));
}

void SoundDecoder::work(Job& job) {
    if (job.begin()) job.decode();
}

} // namespace engine
