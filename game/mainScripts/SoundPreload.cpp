/*
 * Loads a sound ahead on a muted channel, once per path in the caller's list.
 */
#include "game/mainScripts/SoundPreload.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

namespace talune {

engine::AudioSource* preloadSound(engine::Node& owner, std::string& loaded, const std::string& path) {
    // Commas on both sides keep "raw/a" from matching inside "raw/ab".
    const std::string entry = "," + path + ",";
    if (loaded.find(entry) != std::string::npos) return nullptr;
    loaded += entry;
    auto& channel = owner.addComponent<engine::AudioSource>();
    channel.setClip(engine::audio().clipAhead(path));
    channel.loop = false;
    channel.setVolume(0);
    return &channel;
}

} // namespace talune
