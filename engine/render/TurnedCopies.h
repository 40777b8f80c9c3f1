#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine::render {

// Pictures drawn turned or mirrored, kept drawn so on textures of their own and then copied
// upright, which the software renderer does many times faster: its triangles and its
// mirroring work pixel by pixel, every frame, for a picture that stands still. A copy is made
// only for a quad drawn the same way in two frames running (a moving one would need a copy
// every frame), and dropped in the first frame that does not draw it. The copy holds the
// texels as the renderer would lay them (colour and alpha modulation are applied when it is
// copied out), placed at the same whole pixels.
class TurnedCopies {
public:
    explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    void beginFrame();

    // A quad of the texture through SDL_RenderGeometry (screen vertices); false when it is
    // not drawn from a copy, and the caller draws it itself. `room`: the bytes a new copy
    // may take.
    bool drawTurned(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                    SDL_Color color, std::size_t room);
    // The texture's `source` mirrored into `target` (whole pixels), the same way.
    bool drawMirrored(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, SDL_RendererFlip flip,
                      SDL_Color color, std::size_t room);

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
        SDL_Texture* texture = nullptr;  // null until the quad is drawn in a second frame
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };
    template <class Draw>
    bool drawFromCopy(Key key, const SDL_Rect& place, SDL_Color color, std::size_t room, const Draw& drawInto);
    void drop(std::map<Key, Copy>::iterator it);

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
};

} // namespace engine::render
