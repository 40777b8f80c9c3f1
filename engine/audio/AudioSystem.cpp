/*
 * Opens the mixer, caches clips by path and records which owner last claimed each channel and the
 * one stream. Decoded and streamed clips sit in separate caches, so one path can have an entry in
 * both. Sources claim a channel, play on it, and later test ownership before touching it. Closing
 * frees the sounds of cached clips even while sources still hold those clips.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <optional>

#include "engine/audio/SoundSwitches.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {
constexpr int kChannels = 64;
}

AudioClip::~AudioClip() { release(); }

// A clip requested ahead settles here on first use, which may block until its decode is done.
// Dropping the job makes later calls return the stored result, so a failure is logged once.
Mix_Chunk* AudioClip::chunk() const {
    if (decoding_) {
        std::string error;
        chunk_ = SoundDecoder::claim(*decoding_, error);
        decoding_.reset();
        if (!chunk_) logError("cannot load sound " + path_ + ": " + error);
    }
    return chunk_;
}

void AudioClip::release() {
    // A clip can outlive the mixer through a source's shared pointer; with no device open there is
    // nothing that may still be freed.
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return;
    if (decoding_) SoundDecoder::abandon(*decoding_);
    decoding_.reset();
    if (chunk_) Mix_FreeChunk(chunk_);
    if (stream_) Mix_FreeMusic(stream_);
    chunk_ = nullptr;
    stream_ = nullptr;
}

bool AudioSystem::open(const Resources& resources, bool silent) {
    resources_ = &resources;
    // SDL reads the driver name when the audio subsystem starts, so this has to come first.
    if (silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logError(std::string("no audio device: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    decoder_ = std::make_unique<SoundDecoder>();
    owners_.assign(kChannels, nullptr);
    open_ = true;
    // Applies a mute chosen before the device opened. It must follow open_ = true, since the
    // switches do nothing while the system reads as closed.
    muteAllSound(allSoundMuted());
    return true;
}

void AudioSystem::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Channels may still hold clips; their sounds go now, while the mixer can free them.
    for (auto* cache : {&clips_, &streams_})
        for (auto& [path, clip] : *cache) clip->release();
    clips_.clear();
    streams_.clear();
    streamOwner_ = nullptr;
    // Joins the decoder thread while the mixer is still open, because a decode converts to the
    // mixer's format.
    decoder_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

void AudioSystem::reset() {
    close();
    *this = AudioSystem{};
}

std::shared_ptr<AudioClip> AudioSystem::clip(const std::string& path) {
    auto [it, added] = clips_.try_emplace(path);
    if (added) it->second = load(path, false);
    return it->second;
}

std::shared_ptr<AudioClip> AudioSystem::clipAhead(const std::string& path) {
    auto [it, added] = clips_.try_emplace(path);
    if (!added) return it->second;
    std::optional<std::filesystem::path> file;
    if (open_ && resources_) file = resources_->resolve(ResourceKind::Sound, path);
    // With no file or no open device, load() supplies a clip that reads as not loaded, so no job
    // is queued.
    it->second = file ? std::make_shared<AudioClip>(path, decoder_->request(*file)) : load(path, false);
    return it->second;
}

std::shared_ptr<AudioClip> AudioSystem::stream(const std::string& path) {
    auto [it, added] = streams_.try_emplace(path);
    if (added) it->second = load(path, true);
    return it->second;
}

std::shared_ptr<AudioClip> AudioSystem::load(const std::string& path, bool streamed) {
    std::optional<std::filesystem::path> file;
    if (open_ && resources_) file = resources_->resolve(ResourceKind::Sound, path);
    if (streamed) {
        Mix_Music* music = file ? Mix_LoadMUS(file->c_str()) : nullptr;
        if (file && !music) logError("cannot open the sound " + path + ": " + Mix_GetError());
        return std::make_shared<AudioClip>(path, music);
    }
    std::string error;
    Mix_Chunk* chunk = file ? decodeSound(*file, error) : nullptr;
    if (file && !chunk) logError("cannot load sound " + path + ": " + error);
    return std::make_shared<AudioClip>(path, chunk);
}

// Takes the lowest idle channel, silently replacing its former owner. The caller should start its
// sound at once: a claimed channel that is not playing can be handed out again.
int AudioSystem::claimChannel(const void* owner) {
    if (!open_) return -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (Mix_Playing(ch)) continue;
        owners_[static_cast<std::size_t>(ch)] = owner;
        return ch;
    }
    return -1;
}

bool AudioSystem::owns(int channel, const void* owner) const {
    return open_ && channel >= 0 && channel < kChannels && owners_[static_cast<std::size_t>(channel)] == owner;
}

void AudioSystem::releaseChannels(const void* owner) {
    if (!open_) return;
    if (ownsStream(owner)) {
        Mix_HaltMusic();
        streamOwner_ = nullptr;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        if (owners_[static_cast<std::size_t>(ch)] != owner) continue;
        Mix_HaltChannel(ch);
        // Owners are compared by address, so a leftover entry could match a new object created at
        // the same place.
        owners_[static_cast<std::size_t>(ch)] = nullptr;
    }
}

AudioSystem& audio() {
    static AudioSystem instance;
    return instance;
}

} // namespace engine
