#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

SDL_Color toSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Affine mirrored(const Affine& t, bool flipX, bool flipY) {
    if (!flipX && !flipY) return t;
    return t * Affine::trs({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

std::optional<UprightPlacement> uprightPlacement(const Affine& t) {
    // Turns by a quarter leave float traces of a cosine where a zero is meant.
    const float tolerance = 1e-5f * (std::abs(t.a) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d));
    if (std::abs(t.b) <= tolerance && std::abs(t.c) <= tolerance) return UprightPlacement{false, t.a < 0, t.d < 0};
    if (std::abs(t.a) <= tolerance && std::abs(t.d) <= tolerance) return UprightPlacement{true, t.c > 0, t.b > 0};
    return std::nullopt;
}

void QuadBatch::add(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                    const Affine& toLayer, Color color, TurnedCopies* copies) {
    if (toLayer.b == 0 && toLayer.c == 0) {
        flush();
        copyUpright(texture, textureSize, target, source, toLayer, color, copies);
        return;
    }
    if (copies && texture) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        appendQuad(textureSize, target, source, toLayer, color, vertices, indices);
        flush();
        if (copies->drawTurned(texture, vertices, indices, toSdlColor(color))) return;
    }
    addGeometry(texture, textureSize, target, source, toLayer, color);
}

void QuadBatch::addGeometry(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                            const Affine& toLayer, Color color) {
    if (texture != texture_) flush();
    texture_ = texture;
    appendQuad(textureSize, target, source, toLayer, color, vertices_, indices_);
}

void QuadBatch::appendQuad(Vec2 textureSize, const Rect& target, const Rect& source, const Affine& toLayer,
                           Color color, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
    const SDL_Color c = toSdlColor(color);
    const float u0 = textureSize.x > 0 ? source.left() / textureSize.x : 0;
    const float u1 = textureSize.x > 0 ? source.right() / textureSize.x : 0;
    // Picture rows run downwards: the rect's lower edge shows the source's larger y.
    const float vTop = textureSize.y > 0 ? (source.centre.y - source.size.y / 2) / textureSize.y : 0;
    const float vBottom = textureSize.y > 0 ? (source.centre.y + source.size.y / 2) / textureSize.y : 0;
    const Vec2 corners[4] = {{target.left(), target.bottom()}, {target.right(), target.bottom()},
                             {target.right(), target.top()}, {target.left(), target.top()}};
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({toScreen(toLayer.apply(corners[i])), c, uv[i]});
    }
    const auto placement = uprightPlacement(toLayer);
    if (!placement || !placement->transpose) {
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        return;
    }
    // The software renderer copies two triangles that make an upright rectangle as a plain
    // rectangle, which loses a quarter turn: such a quad goes as four triangles round its
    // centre instead.
    vertices.push_back({toScreen(toLayer.apply(target.centre)), c, {(u0 + u1) / 2, (vTop + vBottom) / 2}});
    for (int i : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices.push_back(base + i);
}

void QuadBatch::copyUpright(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                            const Affine& toLayer, Color color, TurnedCopies* copies) {
    const SDL_FRect dst = pixelRect(target, toLayer);
    const SDL_Color c = toSdlColor(color);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // The source is measured in textureSize; the texture itself may hold fewer pixels.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float sx = textureSize.x > 0 ? static_cast<float>(w) / textureSize.x : 1;
    const float sy = textureSize.y > 0 ? static_cast<float>(h) / textureSize.y : 1;
    const int left = static_cast<int>(std::lround(source.left() * sx));
    const int top = static_cast<int>(std::lround((source.centre.y - source.size.y / 2) * sy));
    const SDL_Rect src{left, top, static_cast<int>(std::lround(source.right() * sx)) - left,
                       static_cast<int>(std::lround((source.centre.y + source.size.y / 2) * sy)) - top};
    const int flip = (toLayer.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toLayer.d < 0 ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect place{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    if (flip && copies && copies->drawMirrored(texture, src, place, static_cast<SDL_RendererFlip>(flip), c)) return;
    const bool scaled = src.w != place.w || src.h != place.h;
    const bool pastScreen = place.x < 0 || place.y < 0 || static_cast<float>(place.x + place.w) > screen_.x ||
                            static_cast<float>(place.y + place.h) > screen_.y;
    if (!flip && scaled && pastScreen && copies && copies->drawScaledPastScreen(texture, src, place, c)) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Opaque texels copied one for one, unfaded, come out the same copied as blended, and
    // SDL's software renderer copies rows many times faster than it blends pixels.
    const bool copyPlain = !flip && !scaled && c.a == 255 && copies && copies->opaque(texture);
    if (copyPlain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (copyPlain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_FRect QuadBatch::pixelRect(const Rect& target, const Affine& toLayer) const {
    const SDL_FPoint a = toScreen(toLayer.apply({target.left(), target.top()}));
    const SDL_FPoint b = toScreen(toLayer.apply({target.right(), target.bottom()}));
    // Edges are snapped to whole pixels, rounded the same way for every quad, so pieces that
    // meet (the nine parts of a sliced picture, tiles of a field) meet without a seam or an
    // overlap.
    const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

void QuadBatch::flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::render
