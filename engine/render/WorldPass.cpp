/*
 * Draws one frame of the world's sprites and texts in two passes. draw() hands measure() to the
 * collector, which calls it for the bounds of an item; measure() also leaves what it worked out in
 * looks_ and texts_, so the second pass need not look pictures up or lay text out again. Sprites
 * then go into the batch as geometry or, when there is a software target, straight into its
 * surface where they can. Both ways end in the same pixels, so rendererQueued_ tracks whether the
 * renderer still has drawing that must land before the next direct copy.
 */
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

namespace {
// How a world text's glyphs are coloured through its material: the colour itself for the
// font's own material (empty or the font's path), recoloured by a material resource, or
// nothing when the path names no material.
std::optional<Color> textColour(Color color, const std::string& materialPath, const std::string& fontPath) {
    if (materialPath.empty() || materialPath == fontPath) return color;
    const Material* material = SpriteStore::shared().material(materialPath);
    if (!material) return std::nullopt;
    return recoloured(color, *material);
}

SDL_Rect wholePixels(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.centre.y - r.size.y / 2));
    return {left, top, static_cast<int>(std::lround(r.right())) - left,
            static_cast<int>(std::lround(r.centre.y + r.size.y / 2)) - top};
}
} // namespace

WorldPass::WorldPass(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), target_(softwareTarget) {}

void WorldPass::draw(const Scene& scene, Vec2 screenSize, TextureCache& textures, ui::FontMetrics& metrics,
                     QuadBatch& batch) {
    // Emptied before the early return below, so that drawnCount() is 0 when there is no camera or
    // no screen. The kept look-up goes too: its picture pointer is not carried from one frame to
    // the next.
    items_.clear();
    looks_.clear();
    texts_.clear();
    lastPicture_ = {};
    rendererQueued_ = true;  // the screen's clearing, at least
    const world::Camera* camera = world::Camera::main(scene);
    if (!camera || screenSize.x <= 0 || screenSize.y <= 0) return;
    // Set before collecting, because measureSprite() picks the picture shown at this frame.
    frame_ = scene.frame();
    world::collectWorld(scene, *camera, screenSize,
                        [&](const world::WorldItem& item) { return measure(item, metrics); }, items_);
    // items_ stands in drawing order while looks_ is indexed by sequence, hence the look-up by
    // item.sequence and not by position. A text's index is valid only if measureText() returned a
    // rect for it; a rejected text keeps -1.
    for (const world::WorldItem& item : items_) {
        const Look& look = looks_[item.sequence];
        if (item.sprite) drawSprite(item, look.sprite, textures, batch);
        else drawText(item, texts_[static_cast<std::size_t>(look.text)], textures, batch);
    }
}

std::optional<Rect> WorldPass::measure(const world::WorldItem& item, ui::FontMetrics& metrics) {
    // Grows to reach the sequence and never shrinks here, so sequences may come in any order: with
    // 2 looks, sequence 4 makes it 5. The reference taken next holds only until the next resize,
    // so the measuring methods must not resize looks_.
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
    // A failed look-up is kept as null as well, so a run of sprites with the same unknown picture
    // asks the store once.
    const SpritePicture* picture = lastPicture_.picture;
    if (!picture) return std::nullopt;
    const ui::SpriteShape shape = picture->shape(shown.frame);
    // The target is centred on the node's origin, in its units: a frame 64 pixels wide at 100
    // pixels per unit becomes 0.64 units wide.
    look.sprite = {picture, shape.source, {{0, 0}, shape.source.size * (1 / shape.pixelsPerUnit)}};
    return look.sprite.target;
}

std::optional<Rect> WorldPass::measureText(const world::WorldItem& item, Look& look, ui::FontMetrics& metrics) {
    const world::WorldText& text = *item.text;
    if (text.text.empty() || text.color.a <= 0) return std::nullopt;
    const auto colour = textColour(text.color, text.materialPath, text.fontPath);
    if (!colour) return std::nullopt;
    // Glyphs are drawn at the size they take on the screen, so they come out sharp and
    // are copied pixel for pixel; a node stretched more one way than the other gets them at
    // the larger size, narrowed the other way.
    const Vec2 scale = item.toView.scale();
    const float pixelsPerUnit = std::max(scale.x, scale.y);
    const float size = static_cast<float>(text.fontSize) * world::worldUnitsPerFontPixel(text.characterSize) * pixelsPerUnit;
    // Written as a negation so that a size that is not a number is turned away too, along with
    // text smaller than one pixel.
    if (!(size >= 1)) return std::nullopt;
    TextLook out;
    out.font = {text.fontPath, static_cast<int>(std::lround(size)), ui::TextStyle::Normal};
    // Fitting needs both sides of the box; with either at zero or below, the text is laid out
    // without one. The box is turned into raster pixels, the measure the layout works in.
    const bool fits = text.fitBox.x > 0 && text.fitBox.y > 0;
    const Vec2 box = fits ? text.fitBox * pixelsPerUnit : Vec2{};
    out.layout = ui::layoutText({text.text, out.font, box, fits, 1, out.font.size, 1, fits}, metrics);
    // The layout may settle on another size than the one asked for. drawText() makes its line
    // textures from this key, so it must carry the size the line widths were measured at.
    out.font.size = out.layout.fontSize;
    if (out.layout.lines.empty()) return std::nullopt;
    out.lineCentres = world::anchoredLineCentres(text.anchor, out.layout.lineWidths, out.layout.lineHeight,
                                                 out.layout.lineAdvance);
    out.pixelsPerUnit = pixelsPerUnit;
    out.color = *colour;
    float left = 0, right = 0, bottom = 0, top = 0;
    // The union of the lines' boxes, seeded by the first line: starting from zero instead would
    // stretch the bounds to the anchor point even when no line reaches it.
    for (std::size_t i = 0; i < out.lineCentres.size(); ++i) {
        const Vec2 c = out.lineCentres[i];
        const float w = out.layout.lineWidths[i] / 2, h = out.layout.lineHeight / 2;
        left = i ? std::min(left, c.x - w) : c.x - w, right = i ? std::max(right, c.x + w) : c.x + w;
        bottom = i ? std::min(bottom, c.y - h) : c.y - h, top = i ? std::max(top, c.y + h) : c.y + h;
    }
    look.text = static_cast<int>(texts_.size());
    texts_.push_back(std::move(out));
    // Back from raster pixels to the node's units: bounds 200 pixels wide at 50 pixels per unit
    // are 4 units wide.
    const float k = 1 / pixelsPerUnit;
    return Rect{{(left + right) / 2 * k, (bottom + top) / 2 * k}, {(right - left) * k, (top - bottom) * k}};
}

void WorldPass::drawSprite(const world::WorldItem& item, const SpriteLook& look, TextureCache& textures,
                           QuadBatch& batch) {
    const world::WorldSprite& sprite = *item.sprite;
    const Affine toView = mirrored(item.toView, sprite.flipX, sprite.flipY);
    if (target_ && copyFitted(item, look, toView, batch)) return;
    SDL_Texture* texture = textures.picture(*look.picture);
    if (!texture) return;
    const Vec2 textureSize{static_cast<float>(look.picture->width), static_cast<float>(look.picture->height)};
    batch.addGeometry(texture, textureSize, look.target, look.source, toView, sprite.color);
    rendererQueued_ = true;
}

bool WorldPass::copyFitted(const world::WorldItem& item, const SpriteLook& look, const Affine& toView,
                           QuadBatch& batch) {
    const auto placement = uprightPlacement(toView);
    if (!placement) return false;
    const SDL_FRect pixels = batch.pixelRect(look.target, toView);
    const auto fitted =
        fitted_.fitted({look.picture, wholePixels(look.source), static_cast<int>(pixels.w), static_cast<int>(pixels.h),
                        placement->transpose, placement->flipX, placement->flipY, toSdlColor(item.sprite->color)});
    // Nothing to copy still counts as handled; returning false would make drawSprite() draw the
    // sprite as geometry.
    if (!fitted.surface) return true;
    // The batch must be flushed first, as it hands its quads to the renderer, and only then the
    // renderer, which carries them out on the surface. Copies that follow each other skip both,
    // until geometry is queued again.
    if (rendererQueued_) {
        batch.flush();
        SDL_RenderFlush(renderer_);
        // The renderer leaves the surface clipped as its last drawing was.
        SDL_SetClipRect(target_, nullptr);
        rendererQueued_ = false;
    }
    // The surface holds only the inked part of the frame, so its offset is added: a frame at x 100
    // whose ink starts at 6 is copied to 106. SDL writes the clipped rect back into `at`, which
    // therefore cannot be const.
    SDL_Rect at{static_cast<int>(pixels.x) + fitted.inked.x, static_cast<int>(pixels.y) + fitted.inked.y,
                fitted.inked.w, fitted.inked.h};
    SDL_BlitSurface(fitted.surface, nullptr, target_, &at);
    return true;
}

void WorldPass::drawText(const world::WorldItem& item, const TextLook& look, TextureCache& textures,
                         QuadBatch& batch) {
    // Raster pixels are scaled to node units first, then taken to the view. With a view scale of
    // 40 both ways the two cancel out, and a texel covers one screen pixel.
    const Affine toView = item.toView * Affine::trs({0, 0}, 0, {1 / look.pixelsPerUnit, 1 / look.pixelsPerUnit});
    for (std::size_t i = 0; i < look.layout.lines.size(); ++i) {
        batch.flush();  // a new line may push an older texture out of the cache
        const TextureCache::Line line = textures.textLine(look.font, look.layout.lines[i]);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        const Vec2 c = look.lineCentres[i];
        // The line's picture may reach above the line's top (taller fallback glyphs).
        const float y = c.y + look.layout.lineHeight / 2 + static_cast<float>(line.raise) - h / 2;
        // For a line centred at 0 with height 20, raise 4 and a picture 24 high, y is 10 + 4 - 12
        // = 2: the picture spans -10 to 14, its foot on the line's bottom and its top 4 above the
        // line's.
        batch.add(line.texture, {w, h}, {{c.x, y}, {w, h}}, {{w / 2, h / 2}, {w, h}}, toView, look.color);
        rendererQueued_ = true;
    }
}

} // namespace engine::render
