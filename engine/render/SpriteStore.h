#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/ui/ImageGeometry.h"

struct SDL_Surface;

namespace engine::world {
struct MadeTexture;
}

namespace engine::render {

// A picture as loaded: its pixels (RGBA, 8 bits each) and what its sidecar says.
struct SpritePicture {
    SDL_Surface* surface = nullptr;
    SpriteMeta meta;
    // The shape of one frame (frames count from 0; out-of-range frames show the last).
    ui::SpriteShape shape(int frame) const;
};

// Pictures loaded with SDL2_image by resource path (or filled with the colour a made
// texture's path names), and their material variants (the
// pixels worked over once per material), kept for the life of the process. A picture that
// cannot be found or read is logged once and reads as absent.
class SpriteStore {
public:
    static SpriteStore& shared();
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    const SpritePicture* picture(const std::string& path);
    // The picture drawn with a material; the plain picture when the material is empty or
    // cannot be read.
    const SpritePicture* picture(const std::string& path, const std::string& materialPath);
    // The picture drawn with a material; the plain picture when the material is empty, and
    // nothing when it cannot be read.
    const SpritePicture* pictureWithMaterial(const std::string& path, const std::string& materialPath);

    // A material resource, read once; null when it cannot be read.
    const Material* material(const std::string& path);

    // Frees every picture and forgets the materials, as at program start: the same paths may name other files in other
    // resources. Only while nothing draws (renderers keep textures by picture).
    void reset();

private:
    SpriteStore() = default;
    std::unique_ptr<SpritePicture> load(const std::string& path);
    static std::unique_ptr<SpritePicture> filled(const world::MadeTexture& made);

    std::map<std::string, std::unique_ptr<SpritePicture>> pictures_;  // absent: nullptr
    // By picture, then by material: found without building a key.
    std::map<std::string, std::map<std::string, std::unique_ptr<SpritePicture>>, std::less<>> variants_;
    std::map<std::string, std::optional<Material>, std::less<>> materials_;  // unreadable: nothing
};

// A colour as a material draws it; alpha is kept.
Color recoloured(Color color, const Material& material);
// Applies a material's effect to RGBA pixels in place.
void applyMaterial(SDL_Surface* surface, const Material& material);

} // namespace engine::render
