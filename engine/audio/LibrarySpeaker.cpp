// The speaker the game reads aloud with: the speech library renders on a thread of its own,
// so that a long page never holds up a frame, and the sound plays on a mixer channel like
// any other, under the same mute and pause.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Speech.h"
#include "engine/audio/SpeechLibrary.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

// What plays on the main thread; the render thread only ever names it by weak handle, so
// a speaker ended while a rendering is on its way drops it.
class Playback {
public:
    ~Playback() { stop(); }

    void play(const SpokenSound& sound) {
        stop();
        if (!audio().isOpen()) return;
        const std::string wav = wavBytes(sound);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) return;
        clip_ = std::make_shared<AudioClip>("speech", chunk);
        channel_ = audio().claimChannel(this);
        if (channel_ >= 0) Mix_PlayChannel(channel_, chunk, 0);
    }

    void stop() {
        if (channel_ >= 0 && audio().owns(channel_, this)) Mix_HaltChannel(channel_);
        if (audio().isOpen()) audio().releaseChannels(this);
        channel_ = -1;
        clip_.reset();
    }

private:
    std::shared_ptr<AudioClip> clip_;
    int channel_ = -1;
};

class LibrarySpeaker : public Speaker {
public:
    LibrarySpeaker() : worker_([this] { work(); }) {}

    ~LibrarySpeaker() override {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
            ++generation_;
        }
        wake_.notify_one();
        worker_.join();
    }

    bool hasVoice(const std::string& voice) override {
        auto known = voices_.find(voice);
        if (known == voices_.end()) known = voices_.emplace(voice, speechVoiceExists(voice)).first;
        return known->second;
    }

    void speak(const std::string& text, const std::string& voice) override {
        playback_->stop();
        {
            std::lock_guard lock(mutex_);
            job_ = Job{text, voice, ++generation_};
        }
        wake_.notify_one();
    }

    void stop() override {
        {
            std::lock_guard lock(mutex_);
            job_.reset();
            ++generation_;
        }
        playback_->stop();
    }

private:
    struct Job {
        std::string text, voice;
        std::uint64_t generation;
    };

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return ending_ || job_; });
                if (ending_) return;
                job = std::move(*job_);
                job_.reset();
            }
            const std::function<bool()> outdated = [&] { return generation_.load() != job.generation; };
            auto sound = renderSpeech(job.text, job.voice, outdated);
            if (!sound) continue;
            mainThread().post([weak = std::weak_ptr<Playback>(playback_), sound = std::move(*sound),
                               generation = job.generation, this]() {
                // Still the latest page: the speaker that asked is alive as long as its playback.
                if (auto playback = weak.lock(); playback && generation_.load() == generation) playback->play(sound);
            });
        }
    }

    std::shared_ptr<Playback> playback_ = std::make_shared<Playback>();
    std::map<std::string, bool> voices_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    std::atomic<std::uint64_t> generation_{0};
    bool ending_ = false;
    std::thread worker_;
};

std::unique_ptr<Speaker>& installed() {
    static std::unique_ptr<Speaker> current;
    return current;
}

} // namespace

Speaker& speaker() {
    if (!installed()) installed() = std::make_unique<LibrarySpeaker>();
    return *installed();
}

void setSpeaker(std::unique_ptr<Speaker> replacement) { installed() = std::move(replacement); }

} // namespace engine
