#include "engine/render/TurnedCopies.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
// A scaled copy's kind among the keys, where a mirrored one has its flip (1 to 3).
constexpr float kScaledKind = -1;
} // namespace

TurnedCopies::Key TurnedCopies::rectKey(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                                        float kind) {
    return {texture,
            {static_cast<float>(source.x), static_cast<float>(source.y), static_cast<float>(source.w),
             static_cast<float>(source.h), static_cast<float>(target.w), static_cast<float>(target.h), kind}};
}

TurnedCopies::~TurnedCopies() {
    for (auto& [key, copy] : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

void TurnedCopies::beginFrame() {
    ++frame_;
    for (auto it = copies_.begin(); it != copies_.end();) {
        auto next = std::next(it);
        if (it->second.lastDrawn + 1 < frame_) drop(it);
        it = next;
    }
}

void TurnedCopies::forget(SDL_Texture* texture) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        auto next = std::next(it);
        if (it->first.texture == texture) drop(it);
        it = next;
    }
}

void TurnedCopies::drop(std::map<Key, Copy>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    copies_.erase(it);
}

bool TurnedCopies::drawTurned(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                              const std::vector<int>& indices, SDL_Color color) {
    float left = vertices[0].position.x, top = vertices[0].position.y, right = left, bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    // The copy starts at a whole pixel: the quad keeps its place within the pixel grid.
    const float x0 = std::floor(left), y0 = std::floor(top);
    const SDL_Rect place{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::ceil(right) - x0) + 1,
                         static_cast<int>(std::ceil(bottom) - y0) + 1};
    std::vector<SDL_Vertex> local = vertices;
    Key key{texture, {}};
    for (SDL_Vertex& v : local) {
        // The software renderer places each vertex at its position cut to a whole pixel
        // (towards zero); the copy's vertices stand at those same pixels.
        v.position.x = std::trunc(v.position.x) - x0, v.position.y = std::trunc(v.position.y) - y0;
        v.color = {255, 255, 255, 255};
        key.shape.insert(key.shape.end(), {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y});
    }
    for (int i : indices) key.shape.push_back(static_cast<float>(i));
    return drawFromCopy(std::move(key), kFramesBeforeTurnedCopy, false, place, color, [&] {
        SDL_RenderGeometry(renderer_, texture, local.data(), static_cast<int>(local.size()), indices.data(),
                           static_cast<int>(indices.size()));
    });
}

bool TurnedCopies::drawMirrored(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                                SDL_RendererFlip flip, SDL_Color color) {
    return drawFromCopy(rectKey(texture, source, target, static_cast<float>(flip)), kFramesBeforeMirroredCopy, true, target, color, [&] {
        const SDL_Rect whole{0, 0, target.w, target.h};
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopyEx(renderer_, texture, &source, &whole, 0, nullptr, flip);
    });
}

bool TurnedCopies::drawScaledPastScreen(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                                        SDL_Color color) {
    return drawFromCopy(rectKey(texture, source, target, kScaledKind), kFramesBeforeScaledCopy, true, target, color, [&] {
        // Scaled texel for texel, as the renderer scales such a rect before blending it.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, target.w, target.h};
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopy(renderer_, texture, &source, &whole);
    });
}

template <class Draw>
bool TurnedCopies::drawFromCopy(Key key, std::uint64_t framesBeforeCopy, bool fillsPlace, const SDL_Rect& place,
                                SDL_Color color, const Draw& drawInto) {
    if (place.w <= 0 || place.h <= 0) return false;
    auto [it, added] = copies_.try_emplace(std::move(key));
    Copy& copy = it->second;
    if (added || copy.lastDrawn + 1 < frame_) copy.firstDrawn = frame_;
    copy.lastDrawn = frame_;
    if (!copy.texture) {
        const std::size_t bytes = static_cast<std::size_t>(place.w) * static_cast<std::size_t>(place.h) * 4;
        if (frame_ - copy.firstDrawn < framesBeforeCopy || !makeRoom_(bytes)) return false;
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, place.w,
                                              place.h);
        if (!made) return false;
        SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, made);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The texels themselves go into the copy; they are blended when it is copied out.
        // Opaque texels come out the same blended onto the cleared copy, and SDL's software
        // renderer blends several times faster than it copies texels that have alpha (a
        // full-screen picture's copy took a frame's time).
        const bool opaque = this->opaque(it->first.texture);
        SDL_SetTextureBlendMode(it->first.texture, opaque ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        drawInto();
        SDL_SetTextureBlendMode(it->first.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, screen);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        copy.texture = made;
        copy.bytes = bytes;
        copy.opaque = opaque && fillsPlace;
        bytes_ += bytes;
    }
    SDL_SetTextureColorMod(copy.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy.texture, color.a);
    // An opaque copy shown unfaded is copied, not blended: the same pixels, many times faster.
    const bool copyPlain = copy.opaque && color.a == 255;
    if (copyPlain) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, copy.texture, nullptr, &place);
    if (copyPlain) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    return true;
}

} // namespace engine::render
