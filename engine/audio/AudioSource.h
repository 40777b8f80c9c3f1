#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// An audio channel on a node: one sound of its own that it plays, loops and stops, and
// one-shots that mix with whatever plays. Its volume scales both, also while they play.
// Its own sound may be music, streamed from the file (there is one stream to play it on).
class AudioSource : public Component {
public:
    ~AudioSource() override;

    void setClip(const std::string& path) { clip_ = audio().clip(path); }
    void setMusic(const std::string& path) { clip_ = audio().stream(path); }
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    bool loop = false;
    float volume() const { return volume_; }
    void setVolume(float volume);

    void play();
    void stop();
    bool isPlaying() const;
    // A decoded clip only: a streamed one is refused with an error in the log.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    // One-shots of this channel that still play.
    int oneShotsPlaying() const;

private:
    struct Voice {
        int channel;
        float scale;
    };
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    int channel_ = -1;
    std::vector<Voice> oneShots_;
};

} // namespace engine
