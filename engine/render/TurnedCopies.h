#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine::render {

// Pictures drawn turned or mirrored, kept drawn so on textures of their own and then copied
// upright, which the software renderer does many times faster: its triangles and its
// mirroring work pixel by pixel, every frame, for a picture that stands still. A copy is made
// only for a quad drawn the same way for some frames running, and dropped in the first frame
// that does not draw it: a turned quad from its second frame (its triangles cost more than
// making its copy), a mirrored one from its tenth (mirroring directly costs little more than
// copying upright, and making the copy about a direct draw: a picture of an animation that
// shows a few frames each is not worth it; a plain picture mirrored left to right is decoded
// mirrored and needs no copy at all). The copy holds the
// texels as the renderer would lay them (colour and alpha modulation are applied when it is
// copied out), placed at the same whole pixels.
class TurnedCopies {
public:
    // `makeRoom` is asked before a copy of that many bytes is made; false declines it.
    // `opaque` tells a texture whose every texel is opaque: its copy is made by a faster path.
    TurnedCopies(SDL_Renderer* renderer, std::function<bool(std::size_t bytes)> makeRoom,
                 std::function<bool(SDL_Texture*)> opaque = {})
        : renderer_(renderer), makeRoom_(std::move(makeRoom)), opaque_(std::move(opaque)) {}
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    static constexpr std::uint64_t kFramesBeforeTurnedCopy = 2;
    static constexpr std::uint64_t kFramesBeforeMirroredCopy = 10;
    static constexpr std::uint64_t kFramesBeforeScaledCopy = 1;

    void beginFrame();

    // A quad of the texture through SDL_RenderGeometry (screen vertices); false when it is
    // not drawn from a copy, and the caller draws it itself.
    bool drawTurned(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                    SDL_Color color);
    // The texture's `source` mirrored into `target` (whole pixels), the same way.
    bool drawMirrored(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, SDL_RendererFlip flip,
                      SDL_Color color);

    // Every texel of the texture is opaque.
    bool opaque(SDL_Texture* texture) const { return opaque_ && opaque_(texture); }

    // The texture's `source` scaled into `target`, which reaches past the screen, the same
    // way. Such a rect the software renderer scales anew every frame into a picture of its
    // own, then blends that picture: the copy is that picture, kept. A quad still for one
    // frame gets it (one that grows every frame never does).
    bool drawScaledPastScreen(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, SDL_Color color);

    // The texture is about to be destroyed: its copies go with it.
    void forget(SDL_Texture* texture);
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return copies_.size(); }

private:
    struct Key {
        SDL_Texture* texture;
        std::vector<float> shape;  // what decides the copy's pixels
        bool operator<(const Key& other) const {
            if (texture != other.texture) return std::less<SDL_Texture*>{}(texture, other.texture);
            return shape < other.shape;
        }
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null until the quad has been drawn long enough
        std::uint64_t firstDrawn = 0;    // of the frames running in which it was drawn
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
        bool opaque = false;  // every texel of it: an opaque picture mirrored fills its copy
    };
    // The key of a rect of the texture drawn into one of `target`'s size: of a mirroring's
    // flip, or of a scaling.
    static Key rectKey(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, float kind);
    template <class Draw>
    bool drawFromCopy(Key key, std::uint64_t framesBeforeCopy, bool fillsPlace, const SDL_Rect& place,
                      SDL_Color color, const Draw& drawInto);
    void drop(std::map<Key, Copy>::iterator it);

    SDL_Renderer* renderer_;
    std::function<bool(std::size_t)> makeRoom_;
    std::function<bool(SDL_Texture*)> opaque_;
    std::map<Key, Copy> copies_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
};

} // namespace engine::render
