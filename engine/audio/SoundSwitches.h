#pragma once

namespace engine {

// The two switches over all sound at once, whatever plays it: a pause while the program is
// not seen (what was playing goes on where it stopped), and the player's mute (sounds go on
// playing unheard, so that unmuting does not start them over). Both hold for sounds started
// later too, and do nothing while no audio device is open.
void pauseAllSound(bool paused);
bool allSoundPaused();
void muteAllSound(bool muted);
bool allSoundMuted();
// Puts music just started under the switches: it waits while paused or muted.
void holdMusicWhileSilenced();

} // namespace engine
