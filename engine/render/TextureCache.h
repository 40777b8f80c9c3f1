#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/TurnedCopies.h"
#include "engine/ui/TextLayout.h"

namespace engine::render {

struct SpritePicture;

// The textures of one SDL renderer: one per picture (and material variant) drawn, and
// rendered text lines, white so that any colour can be laid over them. Both are held
// within a byte budget (and the lines within a count as well): the least recently drawn
// go first, never one drawn in the frame under way (a batch may still hold it). Among
// pictures, those whose pixels were at hand when their texture was made (decoded ahead)
// go before those that kept a frame waiting for their decode: the first picture of a
// screen cannot be decoded ahead, and keeping it spares the next opening of that screen
// the wait. A picture whose pixels were made anew (at another size) gets a new texture;
// once a picture's texture is made, the store may let go of its pixels.
class TextureCache {
public:
    static constexpr std::size_t kDefaultPictureBudget = 24u << 20;
    static constexpr std::size_t kDefaultLineBudget = 8u << 20;

    explicit TextureCache(SDL_Renderer* renderer, std::size_t textLineBound = 1024,
                          std::size_t pictureBudget = kDefaultPictureBudget);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A new frame: what was drawn before it may go.
    void beginFrame() {
        ++frame_;
        turned_.beginFrame();
    }

    SDL_Texture* picture(const SpritePicture& picture);
    std::size_t pictureBytes() const { return pictureBytes_; }
    std::size_t pictureCount() const { return pictures_.size(); }
    // Holds it made from its pixels as they are now (not from pixels of another size).
    bool holdsCurrent(const SpritePicture& picture) const;

    // Pictures drawn turned or mirrored, from copies that share the pictures' budget.
    TurnedCopies& turnedCopies() { return turned_; }


    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int raise = 0;  // pixels the picture reaches above the top of a line of the text's font
    };
    Line textLine(const ui::FontKey& font, const std::string& utf8);
    bool holdsLine(const ui::FontKey& font, const std::string& utf8) const { return lines_.count(lineKey(font, utf8)); }
    std::size_t textLineCount() const { return lines_.size(); }

private:
    struct PictureEntry {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        std::size_t bytes = 0;
        std::uint64_t drawnInFrame = 0;
        bool keptFrameWaiting = false;  // its pixels were decoded, or waited for, when it was made
        std::list<const SpritePicture*>::iterator age;
    };
    struct LineEntry {
        Line line;
        std::size_t bytes = 0;
        std::list<std::string>::iterator age;
    };
    static std::string lineKey(const ui::FontKey& font, const std::string& utf8);
    void forgetPicture(std::map<const SpritePicture*, PictureEntry>::iterator it);
    // Lets pictures go until they and the copies take no more than the budget less `spare`;
    // `onlyDecodedAhead`: those that kept a frame waiting stay.
    void evictPictures(std::size_t spare = 0, bool onlyDecodedAhead = false);
    // Room for a copy of that many bytes, made by letting go of pictures decoded ahead and
    // not drawn in this frame; false when there is none.
    bool makeRoomForCopy(std::size_t bytes);
    void evictLines();

    SDL_Renderer* renderer_;
    std::size_t bound_;
    std::size_t pictureBudget_;
    std::uint64_t frame_ = 1;
    std::map<const SpritePicture*, PictureEntry> pictures_;
    std::list<const SpritePicture*> recentPictures_;  // front: drawn most recently
    std::size_t pictureBytes_ = 0;
    std::unordered_map<std::string, LineEntry> lines_;
    std::list<std::string> recent_;  // front: drawn most recently
    std::size_t lineBytes_ = 0;
    std::unordered_set<SDL_Texture*> opaquePictures_;  // every texel opaque (photographs)
    TurnedCopies turned_;
};

} // namespace engine::render
