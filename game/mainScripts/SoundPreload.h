#pragma once
#include <string>

namespace engine {
class AudioSource;
class Node;
} // namespace engine

namespace talune {

// Keeps a sound loaded on a silent, never played channel of the owner's node, decoded off
// the main thread, so that neither asking for it nor its first real playback holds up a
// frame. `loaded` lists the paths this screen already holds
// (",path," each), so no sound is loaded twice. Returns the new channel, or nullptr when
// the sound was already held.
engine::AudioSource* preloadSound(engine::Node& owner, std::string& loaded, const std::string& path);

} // namespace talune
