#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PictureLoader.h"
#include "engine/ui/ImageGeometry.h"

struct SDL_Surface;

namespace engine::world {
struct MadeTexture;
}

namespace engine::render {

// A picture as the store knows it: the size its file has, what its sidecar says, and its
// pixels (kPictureFormat) while they are held. Shapes and sizes are measured in the
// file's pixels whatever size the pixels were decoded at, so a picture decoded smaller
// draws the same.
struct SpritePicture {
    int width = 0, height = 0;  // the file's
    SpriteMeta meta;
    // The pixels, null while they are not held (see SpriteStore::pixels); they may be
    // smaller than width x height.
    SDL_Surface* surface = nullptr;
    // Counts the times the pixels were made at another size: what was made from older
    // pixels (a texture) is out of date.
    unsigned version = 0;
    // Every pixel of those held (or last held) is opaque.
    bool opaque = false;
    // Its pixels are the file's mirrored left to right: drawn mirrored, it is copied upright.
    bool mirrored = false;
    // The shape of one frame (frames count from 0; out-of-range frames show the last).
    ui::SpriteShape shape(int frame) const;
};

// Where a picture is drawn, in screen pixels: its pixels need be no larger. `keepAspect`:
// it is fitted into the box with its proportions kept.
struct DrawnBox {
    PixelSize box;
    bool keepAspect = false;
    // Drawn mirrored left to right: a plain picture is then decoded mirrored (on the
    // decoding thread when ahead), so that nothing need mirror it frame after frame.
    bool mirrored = false;
};

// Pictures by resource path (or filled with the colour a made texture's path names), and
// their material variants (the pixels worked over once per material). A picture asked for
// with the box it is drawn in is decoded no larger than the largest box it was asked for
// (decoded anew, larger, when a box grows, say with the window); one asked for without a
// box is decoded at its file's size. Pixels are held within a byte budget, the least
// recently used let go first and decoded again when they are wanted; a renderer lets go
// of them once its texture holds them. The next picture of an animation can be decoded
// ahead on a thread (prepare). A picture that cannot be found or read is logged once and
// reads as absent.
class SpriteStore {
public:
    static constexpr std::size_t kDefaultPixelBudget = 16u << 20;

    static SpriteStore& shared();
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    const SpritePicture* picture(const std::string& path);
    // The picture drawn with a material; the plain picture when the material is empty or
    // cannot be read.
    const SpritePicture* picture(const std::string& path, const std::string& materialPath);
    // The same, drawn in this box at most.
    // A picture asked for mirrored comes mirrored (SpritePicture::mirrored) unless it is a
    // sheet, is sliced, is made in code or has a material.
    const SpritePicture* picture(const std::string& path, const std::string& materialPath, DrawnBox drawn);
    // The picture drawn with a material; the plain picture when the material is empty, and
    // nothing when it cannot be read.
    const SpritePicture* pictureWithMaterial(const std::string& path, const std::string& materialPath);

    // Starts decoding a picture about to be drawn in this box, off the main thread.
    void prepare(const std::string& path, const std::string& materialPath, DrawnBox drawn);

    // The picture's pixels at the size it is asked for: held, handed over from a decode
    // ahead (waited for if still under way), or decoded now. Null when they cannot be
    // decoded. `keep`: the caller copies from them again and again, so they are not let go
    // when a texture holds them. The pixels of other pictures may be let go.
    SDL_Surface* pixels(const SpritePicture& picture, bool keep = false);
    // Whether pixels() would hand them over at once: held, or decoded ahead and finished.
    bool pixelsAtHand(const SpritePicture& picture) const;
    // A texture holds the picture now: its pixels go unless someone copies from them.
    void texturised(const SpritePicture& picture);

    std::size_t pixelBytes() const { return pixelBytes_; }
    void setPixelBudget(std::size_t bytes) { budget_ = bytes; }

    // A material resource, read once; null when it cannot be read.
    const Material* material(const std::string& path);

    // Frees every picture and forgets the materials, as at program start: the same paths may
    // name other files in other resources. Only while nothing draws (renderers keep
    // textures by picture).
    void reset();

private:
    struct Entry;
    SpriteStore() = default;
    Entry* entry(const std::string& path);
    Entry* variant(const std::string& path, const std::string& materialPath);
    Entry* mirroredEntry(const std::string& path);
    Entry* drawnEntry(const std::string& path, const std::string& materialPath, DrawnBox drawn);
    std::unique_ptr<Entry> load(const std::string& path);
    void ask(Entry& entry, std::optional<DrawnBox> drawn);
    std::optional<PixelSize> fitOf(const Entry& entry) const;
    void hold(Entry& entry, SDL_Surface* surface, bool opaque);
    void letGo(Entry& entry);
    void touch(Entry& entry);
    void evictBeyondBudget(const Entry& keep);
    SDL_Surface* decodeNow(Entry& entry);
    void handOverFinished();
    static SDL_Surface* filled(const world::MadeTexture& made);

    std::map<std::string, std::unique_ptr<Entry>> pictures_;  // absent: nullptr
    // By picture, then by material: found without building a key.
    std::map<std::string, std::map<std::string, std::unique_ptr<Entry>>, std::less<>> variants_;
    std::map<std::string, std::unique_ptr<Entry>> mirrored_;  // cannot be mirrored: nullptr
    std::map<std::string, std::optional<Material>, std::less<>> materials_;  // unreadable: nothing
    std::list<Entry*> recent_;  // entries holding pixels; front: used most recently
    std::size_t pixelBytes_ = 0;
    std::size_t budget_ = kDefaultPixelBudget;
    PictureLoader loader_;
};

// A colour as a material draws it; alpha is kept.
Color recoloured(Color color, const Material& material);
// Applies a material's effect to kPictureFormat pixels in place.
void applyMaterial(SDL_Surface* surface, const Material& material);

} // namespace engine::render
