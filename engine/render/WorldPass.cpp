#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/TextureCache.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

namespace engine::render {

std::optional<Color> textColour(Color color, const std::string& materialPath, const std::string& fontPath) {
    if (materialPath.empty() || materialPath == fontPath) return color;
    const Material* material = SpriteStore::shared().material(materialPath);
    if (!material) return std::nullopt;
    return recoloured(color, *material);
}

namespace {
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect wholePixels(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.centre.y - r.size.y / 2));
    return {left, top, static_cast<int>(std::lround(r.right())) - left,
            static_cast<int>(std::lround(r.centre.y + r.size.y / 2)) - top};
}
// How a transform that keeps rectangles upright (any mirroring, quarter turns) lays a
// picture's rows and columns on the screen; nothing for other turns.
struct Placement {
    bool transpose, flipX, flipY;
};
std::optional<Placement> axisAligned(const Affine& t) {
    // Turns by a quarter leave float traces of a cosine where a zero is meant.
    const float tolerance = 1e-5f * (std::abs(t.a) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d));
    if (std::abs(t.b) <= tolerance && std::abs(t.c) <= tolerance) return Placement{false, t.a < 0, t.d < 0};
    // A picture's columns run along the screen's rows and its rows along the columns.
    if (std::abs(t.a) <= tolerance && std::abs(t.d) <= tolerance) return Placement{true, t.c > 0, t.b > 0};
    return std::nullopt;
}
} // namespace

WorldPass::WorldPass(SDL_Renderer* renderer) : software_(isSoftware(renderer)), fitted_(renderer) {}

void WorldPass::draw(const Scene& scene, Vec2 screenSize, TextureCache& textures, ui::FontMetrics& metrics,
                     QuadBatch& batch) {
    items_.clear();
    looks_.clear();
    texts_.clear();
    lastPicture_ = {};
    const world::Camera* camera = world::Camera::main(scene);
    if (!camera || screenSize.x <= 0 || screenSize.y <= 0) return;
    frame_ = scene.frame();
    world::collectWorld(scene, *camera, screenSize,
                        [&](const world::WorldItem& item) { return measure(item, metrics); }, items_);
    for (const world::WorldItem& item : items_) {
        const Look& look = looks_[item.sequence];
        if (item.sprite) drawSprite(item, look.sprite, textures, batch);
        else drawText(item, texts_[static_cast<std::size_t>(look.text)], textures, batch);
    }
}

std::optional<Rect> WorldPass::measure(const world::WorldItem& item, ui::FontMetrics& metrics) {
    looks_.resize(std::max<std::size_t>(looks_.size(), item.sequence + 1));
    Look& look = looks_[item.sequence];
    return item.sprite ? measureSprite(item, look) : measureText(item, look, metrics);
}

std::optional<Rect> WorldPass::measureSprite(const world::WorldItem& item, Look& look) {
    const world::WorldSprite& sprite = *item.sprite;
    const auto shown = sprite.shownAt(frame_);
    if (shown.picture.empty() || sprite.color.a <= 0) return std::nullopt;
    // Sprites of one picture tend to come one after another: the last look-up is kept.
    if (shown.picture != lastPicture_.path || sprite.materialPath() != lastPicture_.material)
        lastPicture_ = {shown.picture, sprite.materialPath(),
                        SpriteStore::shared().pictureWithMaterial(shown.picture, sprite.materialPath())};
    const SpritePicture* picture = lastPicture_.picture;
    if (!picture) return std::nullopt;
    const ui::SpriteShape shape = picture->shape(shown.frame);
    look.sprite = {picture, shape.source, {{0, 0}, shape.source.size * (1 / shape.pixelsPerUnit)}};
    return look.sprite.target;
}

std::optional<Rect> WorldPass::measureText(const world::WorldItem& item, Look& look, ui::FontMetrics& metrics) {
    const world::WorldText& text = *item.text;
    if (text.text.empty() || text.color.a <= 0) return std::nullopt;
    const auto colour = textColour(text.color, text.materialPath, text.fontPath);
    if (!colour) return std::nullopt;
    // Glyphs are drawn at the size they take on the screen, so they come out sharp and
    // are copied pixel for pixel.
    const float pixelsPerUnit = item.toView.scale().y;
    const float size = static_cast<float>(text.fontSize) * world::worldUnitsPerFontPixel(text.characterSize) * pixelsPerUnit;
    if (!(size >= 1)) return std::nullopt;
    TextLook out;
    out.font = {text.fontPath, static_cast<int>(std::lround(size)), ui::TextStyle::Normal};
    out.layout = ui::layoutText({text.text, out.font, {0, 0}, false, 0, 0, 1, false}, metrics);
    if (out.layout.lines.empty()) return std::nullopt;
    out.lineCentres = world::anchoredLineCentres(text.anchor, out.layout.lineWidths, out.layout.lineHeight,
                                                 out.layout.lineAdvance);
    out.pixelsPerUnit = pixelsPerUnit;
    out.color = *colour;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (std::size_t i = 0; i < out.lineCentres.size(); ++i) {
        const Vec2 c = out.lineCentres[i];
        const float w = out.layout.lineWidths[i] / 2, h = out.layout.lineHeight / 2;
        left = i ? std::min(left, c.x - w) : c.x - w, right = i ? std::max(right, c.x + w) : c.x + w;
        bottom = i ? std::min(bottom, c.y - h) : c.y - h, top = i ? std::max(top, c.y + h) : c.y + h;
    }
    look.text = static_cast<int>(texts_.size());
    texts_.push_back(std::move(out));
    const float k = 1 / pixelsPerUnit;
    return Rect{{(left + right) / 2 * k, (bottom + top) / 2 * k}, {(right - left) * k, (top - bottom) * k}};
}

void WorldPass::drawSprite(const world::WorldItem& item, const SpriteLook& look, TextureCache& textures,
                           QuadBatch& batch) {
    const world::WorldSprite& sprite = *item.sprite;
    const Affine toView = mirrored(item.toView, sprite.flipX, sprite.flipY);
    const auto placement = axisAligned(toView);
    if (software_ && placement) {
        const SDL_FRect pixels = batch.pixelRect(look.target, toView);
        const int w = static_cast<int>(pixels.w), h = static_cast<int>(pixels.h);
        const auto fitted = fitted_.fitted({look.picture, wholePixels(look.source), w, h, placement->transpose,
                                            placement->flipX, placement->flipY, toSdlColor(sprite.color)});
        if (!fitted.texture) return;
        const SDL_Rect& inked = fitted.inked;
        const SDL_FRect part{pixels.x + static_cast<float>(inked.x), pixels.y + static_cast<float>(inked.y),
                             static_cast<float>(inked.w), static_cast<float>(inked.h)};
        const Vec2 size{part.w, part.h};
        batch.add(fitted.texture, size, batch.layerRect(part), {size * 0.5f, size}, Affine{}, Color{});
        return;
    }
    SDL_Texture* texture = textures.picture(*look.picture);
    if (!texture) return;
    const Vec2 textureSize{static_cast<float>(look.picture->surface->w), static_cast<float>(look.picture->surface->h)};
    batch.addGeometry(texture, textureSize, look.target, look.source, toView, sprite.color);
}

void WorldPass::drawText(const world::WorldItem& item, const TextLook& look, TextureCache& textures,
                         QuadBatch& batch) {
    const Affine toView = item.toView * Affine::trs({0, 0}, 0, {1 / look.pixelsPerUnit, 1 / look.pixelsPerUnit});
    for (std::size_t i = 0; i < look.layout.lines.size(); ++i) {
        batch.flush();  // a new line may push an older texture out of the cache
        const TextureCache::Line line = textures.textLine(look.font, look.layout.lines[i]);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        const Vec2 c = look.lineCentres[i];
        // The line's picture may reach above the line's top (taller fallback glyphs).
        const float y = c.y + look.layout.lineHeight / 2 + static_cast<float>(line.raise) - h / 2;
        batch.add(line.texture, {w, h}, {{c.x, y}, {w, h}}, {{w / 2, h / 2}, {w, h}}, toView, look.color);
    }
}

} // namespace engine::render
