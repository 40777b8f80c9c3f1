/*
 * Makes pictures ready to draw at an exact size, orientation and colour, and caches them within a
 * byte bound. A request becomes a key; on a miss the frame is scaled, turned, coloured and cut
 * down to its visible part. entries_ owns the surfaces and recent_ orders the keys from newest to
 * oldest. last_ points at the entry at the front of recent_, so eviction, which works from the
 * back and spares one entry, never leaves it dangling.
 */
#include "engine/render/FittedPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteStore.h"

namespace engine::render {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pitch counts bytes and may include padding, so the step is taken before the cast to pixels.
Uint32* row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// Copies the 32-bit pixels of `from` into `to`, rows and columns swapped when transposing,
// then mirrored.
void orient(SDL_Surface* from, SDL_Surface* to, bool transpose, bool flipX, bool flipY) {
    for (int y = 0; y < to->h; ++y) {
        Uint32* out = row(to, y);
        const int v = flipY ? to->h - 1 - y : y;
        for (int x = 0; x < to->w; ++x) {
            // Mirroring applies to the target's axes, after any transposing: in a target 4 wide,
            // flipX makes x = 0 read u = 3, which is a row of the source when transposing.
            const int u = flipX ? to->w - 1 - x : x;
            out[x] = transpose ? row(from, u)[v] : row(from, v)[u];
        }
    }
}

// Adding 127 rounds to nearest instead of down: 3 times 128 is 384, and (384 + 127) / 255 gives 2.
// A factor of 255 leaves the value as it was.
Uint32 times(Uint32 value, Uint8 factor) { return (value * factor + 127) / 255; }

struct Coverage {
    SDL_Rect inked{};  // the smallest rect holding every pixel that is not fully transparent
    // Judged over the whole surface, so one pixel that is not fully opaque clears it.
    bool opaque = true;
};

// Multiplies every pixel (ARGB8888) by the colour, as the renderer's colour and alpha
// modulation would, and finds what the pixels cover.
Coverage colourAndMeasure(SDL_Surface* s, SDL_Color c) {
    const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    Coverage out;
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        Uint32* px = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = px[x];
            if (!white)
                px[x] = p = times(p >> 24, c.a) << 24 | times(p >> 16 & 0xff, c.r) << 16 |
                            times(p >> 8 & 0xff, c.g) << 8 | times(p & 0xff, c.b);
            const Uint32 alpha = p >> 24;
            out.opaque = out.opaque && alpha == 255;
            if (alpha == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // With nothing visible, right stays -1 and the rect keeps its zero width, which make() tests
    // for. Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    if (right >= 0) out.inked = {left, top, right - left + 1, bottom - top + 1};
    return out;
}

SurfacePtr argbSurface(int w, int h) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
}

} // namespace

FittedPictures::~FittedPictures() {
    for (auto& entry : entries_) SDL_FreeSurface(entry.second.fitted.surface);
}

FittedPictures::Key FittedPictures::keyOf(const Request& r) {
    const Uint32 colour = Uint32{r.color.r} << 24 | Uint32{r.color.g} << 16 | Uint32{r.color.b} << 8 | r.color.a;
    const int flips = (r.flipX ? 1 : 0) | (r.flipY ? 2 : 0) | (r.transpose ? 4 : 0);
    return {r.picture, r.source.x, r.source.y, r.source.w, r.source.h, r.width, r.height, flips, colour};
}

// The cache keeps ownership of the returned surface, and a later call may evict and free it.
FittedPictures::Fitted FittedPictures::fitted(const Request& request) {
    if (!request.picture || request.width <= 0 || request.height <= 0) return {};
    const Key key = keyOf(request);
    // Runs of one picture at one size (the tiles of a field) ask for the same again.
    if (last_ && last_->first == key) return last_->second.fitted;
    if (auto it = entries_.find(key); it != entries_.end()) {
        last_ = &*it;
        // Splicing moves the list node without invalidating the iterator held in the entry's age.
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.fitted;
    }
    // An empty result is cached like any other, so the same request is not tried again while its
    // entry lasts.
    const Fitted made = make(request);
    recent_.push_front(key);
    const std::size_t size = static_cast<std::size_t>(made.inked.w) * static_cast<std::size_t>(made.inked.h) * 4;
    last_ = &*entries_.emplace(key, Entry{made, size, recent_.begin()}).first;
    bytes_ += size;
    evictBeyondBound();
    return made;
}

void FittedPictures::evictBeyondBound() {
    // The picture just made stays, however large.
    while (bytes_ > bound_ && recent_.size() > 1) {
        // The entry holds the surface pointer and the byte count, so both are dealt with before it
        // is erased.
        auto oldest = entries_.find(recent_.back());
        SDL_FreeSurface(oldest->second.fitted.surface);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
        recent_.pop_back();
    }
}

FittedPictures::Fitted FittedPictures::make(const Request& r) {
    SDL_Surface* picture = SpriteStore::shared().pixels(*r.picture, /*keep=*/true);
    if (!picture) return {};
    // A view of the picture's pixels that copies instead of blending, leaving the picture's
    // own settings alone.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels, picture->w, picture->h, 32, picture->pitch,
                                                       picture->format->format),
                    &SDL_FreeSurface);
    // Scaling comes before turning, so a transposed request of 40 by 60 is first scaled to 60 by
    // 40.
    SurfacePtr scaled = r.transpose ? argbSurface(r.height, r.width) : argbSurface(r.width, r.height);
    SurfacePtr oriented = argbSurface(r.width, r.height);
    if (!view || !scaled || !oriented) {
        logError(std::string("a fitted picture cannot be made: ") + SDL_GetError());
        return {};
    }
    SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
    // The frame is measured in the file's pixels, which the decoded ones may be fewer than.
    const double sx = static_cast<double>(picture->w) / r.picture->width;
    const double sy = static_cast<double>(picture->h) / r.picture->height;
    const auto at = [](int v, double scale) { return static_cast<int>(std::lround(v * scale)); };
    // Both edges are rounded and the size is their difference, so neighbouring frames meet without
    // gap or overlap. At scale 0.5, a frame at 25 that is 25 wide runs from 13 to 25, and the next
    // starts at 25.
    SDL_Rect source{at(r.source.x, sx), at(r.source.y, sy), at(r.source.x + r.source.w, sx) - at(r.source.x, sx),
                    at(r.source.y + r.source.h, sy) - at(r.source.y, sy)};
    if (SDL_BlitScaled(view.get(), &source, scaled.get(), nullptr) != 0) {
        logError(std::string("a picture cannot be fitted: ") + SDL_GetError());
        return {};
    }
    orient(scaled.get(), oriented.get(), r.transpose, r.flipX, r.flipY);
    const Coverage coverage = colourAndMeasure(oriented.get(), r.color);
    if (coverage.inked.w == 0) return {};
    const SDL_Rect& inked = coverage.inked;
    SurfacePtr part = argbSurface(inked.w, inked.h);
    if (!part) {
        logError(std::string("a fitted picture cannot be made: ") + SDL_GetError());
        return {};
    }
    // A surface with alpha blends by default, which would darken half-transparent pixels as they
    // land on the empty part; this copies them unchanged.
    SDL_SetSurfaceBlendMode(oriented.get(), SDL_BLENDMODE_NONE);
    SDL_Rect cut = inked;
    SDL_BlitSurface(oriented.get(), &cut, part.get(), nullptr);
    SDL_SetSurfaceBlendMode(part.get(), coverage.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Run-length encoding lets later blits skip transparent runs; the surface must then be locked
    // before its pixels are read directly.
    if (!coverage.opaque) SDL_SetSurfaceRLE(part.get(), 1);
    // The cut's position goes along, so the part can be placed within the requested width and
    // height.
    return {part.release(), inked};
}

} // namespace engine::render
