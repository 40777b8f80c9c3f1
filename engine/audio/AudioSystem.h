#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundDecoder.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Resources;

// A sound loaded from the resources, shared by every channel that plays it: decoded whole
// (short effects, which start at once and mix on any channel) or streamed from its file as
// it plays (music, which would otherwise hold minutes of samples and cost a long decode
// on the main thread before it could start). An effect asked for ahead is decoded on the
// sound decoder's thread; asking for its sound (chunk, loaded) waits for that decode.
class AudioClip {
public:
    AudioClip(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}
    AudioClip(std::string path, Mix_Music* stream) : path_(std::move(path)), stream_(stream), streamed_(true) {}
    AudioClip(std::string path, std::shared_ptr<SoundDecoder::Job> decoding)
        : path_(std::move(path)), decoding_(std::move(decoding)) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    Mix_Chunk* chunk() const;
    Mix_Music* stream() const { return stream_; }
    bool streamed() const { return streamed_; }
    bool loaded() const { return chunk() != nullptr || stream_ != nullptr; }

private:
    friend class AudioSystem;
    // Frees the sound while the mixer is still open; the clip reads as not loaded after.
    void release();

    std::string path_;
    mutable Mix_Chunk* chunk_ = nullptr;
    Mix_Music* stream_ = nullptr;
    bool streamed_ = false;
    mutable std::shared_ptr<SoundDecoder::Job> decoding_;  // until its sound is claimed
};

// The mixer: opens the audio device (or a silent one), loads and caches clips by resource
// path. When no device is open (none could be, or none was asked for) the game goes on
// without sound: clips read as not loaded and channels play nothing.
class AudioSystem {
public:
    bool open(const Resources& resources, bool silent);
    void close();
    bool isOpen() const { return open_; }
    // Closed, with no clip cached and no channel owned, as at program start.
    void reset();

    // The decoded clip of a resource path; a clip that cannot be loaded is cached as not
    // loaded.
    std::shared_ptr<AudioClip> clip(const std::string& path);
    // The same clip, decoded on the sound decoder's thread when it is not loaded yet: for a
    // sound that plays some time from now.
    std::shared_ptr<AudioClip> clipAhead(const std::string& path);
    // The streamed clip of a resource path: only its file is opened now. There is one
    // stream: a streamed clip that starts playing stops the one that played.
    std::shared_ptr<AudioClip> stream(const std::string& path);
    std::size_t clipsLoaded() const { return clips_.size() + streams_.size(); }

    // A mixer channel that is not playing, now owned by `owner`, or -1.
    int claimChannel(const void* owner);
    // Whether the channel still plays for this owner (another may have claimed it since).
    bool owns(int channel, const void* owner) const;
    // The stream now plays for `owner`; whether it still does.
    void claimStream(const void* owner) { streamOwner_ = owner; }
    bool ownsStream(const void* owner) const { return open_ && owner && streamOwner_ == owner; }
    // Stops what plays for the owner, on the channels and the stream.
    void releaseChannels(const void* owner);

private:
    std::shared_ptr<AudioClip> load(const std::string& path, bool streamed);

    const Resources* resources_ = nullptr;
    bool open_ = false;
    std::unique_ptr<SoundDecoder> decoder_;  // while open
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<AudioClip>> streams_;
    std::vector<const void*> owners_;
    const void* streamOwner_ = nullptr;
};

AudioSystem& audio();

} // namespace engine
