/*
 * Spreads one-shots over several sources on one node, holding them by reference so that a vanished
 * source just yields null.
 */
#include "engine/audio/ChannelRotation.h"

#include "engine/core/Node.h"

namespace engine {

ChannelRotation::ChannelRotation(Node& node, std::size_t count, float volume) {
    for (std::size_t i = 0; i < count; ++i) {
        AudioSource& source = node.addComponent<AudioSource>();
        source.setVolume(volume);
        channels_.push_back(refOf(source));
    }
}

AudioSource* ChannelRotation::channel(std::size_t index) const {
    return index < channels_.size() ? channels_[index].get() : nullptr;
}

void ChannelRotation::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // An empty rotation would divide by zero below. With three channels the turn runs 0, 1, 2, 0.
    if (channels_.empty()) return;
    if (AudioSource* source = channel(next_)) source->playOneShot(clip, volumeScale);
    next_ = (next_ + 1) % channels_.size();
}

} // namespace engine
