#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

// Decodes short sounds on a thread of its own, so that a sound wanted a few steps from now
// costs the frame that asks for it nothing. The main thread claims a decode when its sound
// is wanted: it waits for one under way, and decodes one the thread has not reached yet
// itself, so what plays never depends on how fast the thread was. Only while the mixer is
// open: its format is what the sounds are converted to.
class SoundDecoder {
public:
    class Job;

    SoundDecoder() = default;
    ~SoundDecoder();  // waits for the decode under way; jobs not begun are never decoded
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    std::shared_ptr<Job> request(std::filesystem::path file);

    // The job's sound, now the caller's; null when it cannot be decoded, with the reason
    // in `error`. Each job is claimed once.
    static Mix_Chunk* claim(Job& job, std::string& error);
    // The job is not wanted: not decoded if it has not begun, else freed once done.
    static void abandon(Job& job);

private:
    void run();
    static std::shared_ptr<Job> newJob(std::filesystem::path file);
    // Decodes the job here unless another thread has begun it.
    static void work(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

// The sound in the file decoded whole into the open mixer's format; null when it cannot be,
// with the reason in `error`. Decodes one sound at a time, whichever thread asks.
Mix_Chunk* decodeSound(const std::filesystem::path& file, std::string& error);

} // namespace engine
