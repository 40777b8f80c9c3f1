/*
 * Keeps SDL textures for pictures and for rendered text lines, so that drawing the same thing
 * again costs a lookup instead of an upload. Each of the two caches pairs a map with a recency
 * list, and an entry holds its place in that list. Pictures and their turned copies are counted
 * against one budget, which the copies reach through callbacks. The frame number shields what was
 * just drawn, so pictures become evictable only once beginFrame has been called.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/FontRuns.h"
#include "engine/render/SpriteStore.h"

namespace engine::render {

namespace {
// Four bytes a texel: 1024 x 1024 takes 4 MiB, so six such pictures fill the default picture
// budget.
std::size_t bytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
} // namespace

// The callbacks capture this and read the budget and the opaque set, which are declared before
// turned_ and so outlive it.
TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t textLineBound, std::size_t pictureBudget)
    : renderer_(renderer), bound_(textLineBound == 0 ? 1 : textLineBound), pictureBudget_(pictureBudget),
      turned_(
          renderer, [this](std::size_t bytes) { return makeRoomForCopy(bytes); },
          [this](SDL_Texture* texture) { return opaquePictures_.count(texture) != 0; }) {}

// Must run while the renderer exists, since SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& entry : pictures_)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    for (auto& entry : lines_)
        if (entry.second.line.texture) SDL_DestroyTexture(entry.second.line.texture);
}

SDL_Texture* TextureCache::picture(const SpritePicture& picture) {
    auto it = pictures_.find(&picture);
    if (it != pictures_.end() && it->second.version == picture.version) {
        it->second.drawnInFrame = frame_;
        // Splicing moves the node without invalidating the stored iterator.
        recentPictures_.splice(recentPictures_.begin(), recentPictures_, it->second.age);
        return it->second.texture;
    }
    if (it != pictures_.end()) forgetPicture(it);
    SpriteStore& store = SpriteStore::shared();
    // Asked before pixels(), which may itself decode or wait and so change the answer.
    const bool waited = !store.pixelsAtHand(picture);
    SDL_Surface* pixels = store.pixels(picture);
    if (!pixels) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!texture) {
        logError(std::string("picture texture cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (picture.opaque) opaquePictures_.insert(texture);
    // Measured before texturised(), after which the store may have freed the surface.
    const std::size_t bytes = bytesOf(pixels->w, pixels->h);
    store.texturised(picture);
    recentPictures_.push_front(&picture);
    pictures_.emplace(&picture, PictureEntry{texture, picture.version, bytes, frame_, waited, recentPictures_.begin()});
    pictureBytes_ += bytes;
    evictPictures();
    return texture;
}

bool TextureCache::holdsCurrent(const SpritePicture& picture) const {
    const auto it = pictures_.find(&picture);
    return it != pictures_.end() && it->second.version == picture.version;
}

void TextureCache::forgetPicture(std::map<const SpritePicture*, PictureEntry>::iterator it) {
    // Copies and the opaque mark are keyed by texture address, which a later texture could be
    // given again.
    turned_.forget(it->second.texture);
    opaquePictures_.erase(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    pictureBytes_ -= it->second.bytes;
    recentPictures_.erase(it->second.age);
    pictures_.erase(it);
}

bool TextureCache::makeRoomForCopy(std::size_t bytes) {
    // A copy larger than the whole budget is refused before any picture is given up for it.
    if (bytes > pictureBudget_) return false;
    evictPictures(bytes, true);
    return pictureBytes_ + turned_.bytes() + bytes <= pictureBudget_;
}

void TextureCache::evictPictures(std::size_t spare, bool onlyDecodedAhead) {
    const std::size_t reserved = turned_.bytes() + spare;
    while (pictureBytes_ + reserved > pictureBudget_) {
        // The least recently drawn of those decoded ahead, else of those that were waited for.
        auto victim = pictures_.end();
        // Walks from the oldest. With waited W1, ahead A1 and waited W2 in that order, A1 goes
        // first, then W1, then W2; with onlyDecodedAhead just A1 can go.
        for (auto age = recentPictures_.rbegin(); age != recentPictures_.rend(); ++age) {
            auto it = pictures_.find(*age);
            if (it->second.drawnInFrame == frame_) break;  // everything more recent is in use too
            if (!it->second.keptFrameWaiting) {
                victim = it;
                break;
            }
            if (victim == pictures_.end() && !onlyDecodedAhead) victim = it;
        }
        // The budget may stay exceeded when what is left is in use or protected.
        if (victim == pictures_.end()) return;
        forgetPicture(victim);
    }
}

std::string TextureCache::lineKey(const ui::FontKey& font, const std::string& utf8) {
    // Without separators, size 1 with style 12 and size 11 with style 2 would give the same key.
    return font.fontPath + '\x1f' + std::to_string(font.size) + '\x1f' +
           std::to_string(static_cast<int>(font.style)) + '\x1f' + utf8;
}

TextureCache::Line TextureCache::textLine(const ui::FontKey& font, const std::string& utf8) {
    const std::string key = lineKey(font, utf8);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.line;
    }
    Line line;
    if (SDL_Surface* surface = utf8.empty() ? nullptr : renderRuns(fontRuns(font, utf8), line.raise)) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    recent_.push_front(key);
    const std::size_t bytes = line.texture ? bytesOf(line.width, line.height) : 0;
    // A line without a texture is kept too, at zero bytes, so it is not rendered again on each
    // call.
    lines_.emplace(key, LineEntry{line, bytes, recent_.begin()});
    lineBytes_ += bytes;
    evictLines();
    return line;
}

void TextureCache::evictLines() {
    // The line just made stays, however large; the renderer flushes its batch before each
    // line, so no older one is still waiting to be drawn.
    while ((lines_.size() > bound_ || lineBytes_ > kDefaultLineBudget) && lines_.size() > 1) {
        auto oldest = lines_.find(recent_.back());
        if (oldest->second.line.texture) SDL_DestroyTexture(oldest->second.line.texture);
        lineBytes_ -= oldest->second.bytes;
        lines_.erase(oldest);
        recent_.pop_back();
    }
}

} // namespace engine::render
