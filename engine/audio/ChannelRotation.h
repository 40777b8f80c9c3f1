#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

// A few channels that take one-shot sounds in turn, so that short sounds in quick succession
// each start on the next channel rather than all on one. Each channel is an audio source on
// the node, with a volume of its own; they go when the node goes.
class ChannelRotation {
public:
    ChannelRotation() = default;
    // Adds `count` channels to the node, each at `volume`.
    ChannelRotation(Node& node, std::size_t count, float volume);

    std::size_t size() const { return channels_.size(); }
    // A channel by its place in the turn; absent once its node is gone.
    AudioSource* channel(std::size_t index) const;
    // The place of the channel that plays the next sound.
    std::size_t next() const { return next_; }

    // Plays the clip once on the next channel at the volume scale, then passes the turn on,
    // from the last channel back to the first. The turn passes even when nothing can play
    // (a clip that could not be loaded, a channel that is gone).
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

private:
    std::vector<Ref<AudioSource>> channels_;
    std::size_t next_ = 0;
};

} // namespace engine
