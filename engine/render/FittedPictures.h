#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <tuple>
#include <utility>

namespace engine::render {

struct SpritePicture;

// Frames of pictures made ready to be copied pixel for pixel into a software renderer's
// surface: scaled to the size they are drawn at, mirrored or given a quarter turn and
// multiplied by their colour beforehand, in the pixel format the runtime draws into, cut
// down to the part that shows anything and run-length encoded. Such a copy skips clear
// runs and copies opaque runs whole: several times faster than what the renderer does with
// a picture it has to scale, mirror or colour on the way. An opaque one is copied without
// blending at all. The least recently drawn go first once they hold more than the bound.
class FittedPictures {
public:
    // The frame is scaled to width x height (height x width when transposed), its rows and
    // columns swapped when transposed (a quarter turn, with a mirroring), then mirrored.
    struct Request {
        const SpritePicture* picture = nullptr;
        SDL_Rect source{};  // the frame, in picture pixels
        int width = 0, height = 0;  // as drawn
        bool transpose = false;
        bool flipX = false, flipY = false;
        SDL_Color color{255, 255, 255, 255};
    };
    struct Fitted {
        SDL_Surface* surface = nullptr;  // null: nothing shows
        SDL_Rect inked{};                // where the surface goes within the width x height
    };

    // The bound holds a crowded scene's sprites (their frames, sizes and colour flashes)
    // beside one screen-sized tile; at 48 MB a 7 MB tile pushed the sprites out and they
    // were fitted again and again (twice as many fittings over a long crowded run).
    explicit FittedPictures(std::size_t byteBound = 64u << 20) : bound_(byteBound) {}
    ~FittedPictures();
    FittedPictures(const FittedPictures&) = delete;
    FittedPictures& operator=(const FittedPictures&) = delete;

    Fitted fitted(const Request& request);
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

private:
    using Key = std::tuple<const SpritePicture*, int, int, int, int, int, int, int, Uint32>;
    struct Entry {
        Fitted fitted;
        std::size_t bytes = 0;
        std::list<Key>::iterator age;
    };
    static Key keyOf(const Request& request);
    static Fitted make(const Request& request);
    void evictBeyondBound();

    std::size_t bound_;
    std::size_t bytes_ = 0;
    std::map<Key, Entry> entries_;
    std::list<Key> recent_;  // front: drawn most recently
    // The entry asked for last; it is at the front of recent_, so never the one evicted.
    const std::pair<const Key, Entry>* last_ = nullptr;
};

} // namespace engine::render
