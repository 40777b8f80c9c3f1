#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {
constexpr int kChannels = 64;
}

AudioClip::~AudioClip() {
    if (chunk_ && Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_FreeChunk(chunk_);
}

bool AudioSystem::open(const Resources& resources, bool silent) {
    resources_ = &resources;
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
    owners_.assign(kChannels, nullptr);
    open_ = true;
    return true;
}

void AudioSystem::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

void AudioSystem::reset() {
    close();
    *this = AudioSystem{};
}

std::shared_ptr<AudioClip> AudioSystem::clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (open_ && resources_) {
        if (auto file = resources_->resolve(ResourceKind::Sound, path)) {
            chunk = Mix_LoadWAV(file->c_str());
            if (!chunk) logError("cannot load sound " + path + ": " + Mix_GetError());
        }
    }
    auto clip = std::make_shared<AudioClip>(path, chunk);
    clips_[path] = clip;
    return clip;
}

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
    for (int ch = 0; ch < kChannels; ++ch) {
        if (owners_[static_cast<std::size_t>(ch)] != owner) continue;
        Mix_HaltChannel(ch);
        owners_[static_cast<std::size_t>(ch)] = nullptr;
    }
}

AudioSystem& audio() {
    static AudioSystem instance;
    return instance;
}

} // namespace engine
