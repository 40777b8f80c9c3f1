#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

SDL_Color toSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void QuadBatch::add(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                    const Affine& toLayer, Color color) {
    if (texture != texture_) flush();
    texture_ = texture;
    const SDL_Color c = toSdlColor(color);
    const float u0 = textureSize.x > 0 ? source.left() / textureSize.x : 0;
    const float u1 = textureSize.x > 0 ? source.right() / textureSize.x : 0;
    // Picture rows run downwards: the rect's lower edge shows the source's larger y.
    const float vTop = textureSize.y > 0 ? (source.centre.y - source.size.y / 2) / textureSize.y : 0;
    const float vBottom = textureSize.y > 0 ? (source.centre.y + source.size.y / 2) / textureSize.y : 0;
    const Vec2 corners[4] = {{target.left(), target.bottom()}, {target.right(), target.bottom()},
                             {target.right(), target.top()}, {target.left(), target.top()}};
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toLayer.apply(corners[i]);
        vertices_.push_back({{p.x + screen_.x / 2, screen_.y / 2 - p.y}, c, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void QuadBatch::flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::render
