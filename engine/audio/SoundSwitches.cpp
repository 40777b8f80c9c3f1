#include "engine/audio/SoundSwitches.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
bool paused = false;
bool muted = false;
} // namespace

void holdMusicWhileSilenced() {
    if (!audio().isOpen()) return;
    // The mixer's master volume leaves the music stream alone: muted, the music waits.
    if (paused || muted) Mix_PauseMusic();
    else Mix_ResumeMusic();
}

void pauseAllSound(bool pause) {
    paused = pause;
    if (!audio().isOpen()) return;
    if (pause) Mix_Pause(-1);
    else Mix_Resume(-1);
    holdMusicWhileSilenced();
}

bool allSoundPaused() { return paused; }

void muteAllSound(bool mute) {
    muted = mute;
    if (audio().isOpen()) Mix_MasterVolume(mute ? 0 : MIX_MAX_VOLUME);
    holdMusicWhileSilenced();
}

bool allSoundMuted() { return muted; }

} // namespace engine
