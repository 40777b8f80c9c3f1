/*
 * Plays one main sound and overlapping one-shots through channels borrowed from the shared audio
 * system. The mixer hands a channel on once it falls quiet, so a stored channel number counts for
 * nothing until the audio system confirms this source still owns it. Streamed music takes the
 * single stream instead, under the same ownership test.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSwitches.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Maps 0..1 to the mixer's 0..128: volume 0.5 with a one-shot scale of 0.5 gives 32. Clamping
// keeps a scale above 1 from passing full volume.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

AudioSource::~AudioSource() { audio().releaseChannels(this); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (audio().owns(channel_, this)) Mix_Volume(channel_, mixVolume(volume_));
    if (audio().ownsStream(this)) Mix_VolumeMusic(mixVolume(volume_));
    for (auto& voice : oneShots_)
        if (audio().owns(voice.channel, this)) Mix_Volume(voice.channel, mixVolume(volume_ * voice.scale));
}

void AudioSource::play() {
    stop();
    if (!clip_ || !clip_->loaded()) return;
    if (clip_->streamed()) {
        audio().claimStream(this);
        Mix_VolumeMusic(mixVolume(volume_));
        Mix_PlayMusic(clip_->stream(), loop ? -1 : 0);
        holdMusicWhileSilenced();
        return;
    }
    channel_ = audio().claimChannel(this);
    if (channel_ < 0) return;
    Mix_Volume(channel_, mixVolume(volume_));
    Mix_PlayChannel(channel_, clip_->chunk(), loop ? -1 : 0);
}

// Ends the main sound only; one-shots play on. Giving up the stream happens only when this source
// owns it, so another source's music is untouched.
void AudioSource::stop() {
    if (audio().owns(channel_, this)) Mix_HaltChannel(channel_);
    channel_ = -1;
    if (audio().ownsStream(this)) {
        Mix_HaltMusic();
        audio().claimStream(nullptr);
    }
}

bool AudioSource::isPlaying() const {
    if (clip_ && clip_->streamed()) return audio().ownsStream(this) && Mix_PlayingMusic();
    return audio().owns(channel_, this) && Mix_Playing(channel_);
}

int AudioSource::oneShotsPlaying() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) {
        return audio().owns(v.channel, this) && Mix_Playing(v.channel);
    }));
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !clip->loaded()) return;
    if (clip->streamed()) {
        logError("the music " + clip->path() + " cannot be played as a one-shot");
        return;
    }
    // Forget finished voices before claiming, because the claim may return one of their channels;
    // a stale entry would then count twice and apply its old scale in setVolume.
    std::erase_if(oneShots_, [this](const Voice& v) { return !audio().owns(v.channel, this) || !Mix_Playing(v.channel); });
    const int ch = audio().claimChannel(this);
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume(volume_ * volumeScale));
    Mix_PlayChannel(ch, clip->chunk(), 0);
    oneShots_.push_back({ch, volumeScale});
}

} // namespace engine
