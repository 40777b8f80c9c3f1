#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Resources;

// A sound loaded from the resources, shared by every channel that plays it.
class AudioClip {
public:
    AudioClip(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    Mix_Chunk* chunk() const { return chunk_; }
    bool loaded() const { return chunk_ != nullptr; }

private:
    std::string path_;
    Mix_Chunk* chunk_;
};

// The mixer: opens the audio device (or a silent one when headless), loads and caches
// clips by resource path. When no device can be opened the game goes on without sound:
// clips read as not loaded and channels play nothing.
class AudioSystem {
public:
    bool open(const Resources& resources, bool silent);
    void close();
    bool isOpen() const { return open_; }
    // Closed, with no clip cached and no channel owned, as at program start.
    void reset();

    // The clip of a resource path; a clip that cannot be loaded is cached as not loaded.
    std::shared_ptr<AudioClip> clip(const std::string& path);
    std::size_t clipsLoaded() const { return clips_.size(); }

    // A mixer channel that is not playing, now owned by `owner`, or -1.
    int claimChannel(const void* owner);
    // Whether the channel still plays for this owner (another may have claimed it since).
    bool owns(int channel, const void* owner) const;
    void releaseChannels(const void* owner);

private:
    const Resources* resources_ = nullptr;
    bool open_ = false;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<const void*> owners_;
};

AudioSystem& audio();

} // namespace engine
