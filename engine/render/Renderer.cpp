#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Caret.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UiTree.h"

namespace engine::render {
namespace {
Color times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), textures_(renderer), world_(renderer, softwareTarget) {}

namespace {
// Texts under hidden nodes are got ready in a frame that drew in less than this, for at
// most the second figure.
constexpr double kWarmAfterDrawingMs = 6;
constexpr double kWarmForMs = 2;

double millisSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Visits the texts of hidden nodes (a node not active itself, or under one) until the visit
// says to stop.
template <class Visit>
bool eachHiddenText(const Node& node, bool hidden, const Visit& visit) {
    hidden = hidden || !node.activeSelf();
    if (hidden)
        if (const auto* text = node.getComponent<ui::Text>(); text && text->enabled() && !text->text.empty())
            if (!visit(*text, node)) return false;
    for (const auto& child : node.children())
        if (!eachHiddenText(*child, hidden, visit)) return false;
    return true;
}
} // namespace

void Renderer::draw(const Scene& scene) {
    const Uint64 started = SDL_GetPerformanceCounter();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screen_ = {static_cast<float>(w), static_cast<float>(h)};
    textures_.beginFrame();
    const SDL_Color bg = toSdlColor(clearColor);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    QuadBatch batch(renderer_, screen_);
    ui::followScreen(scene, screen_);
    const std::vector<ui::UILayer*> layers = ui::layersInDrawingOrder(scene);
    // What a cover of the whole screen hides is not drawn: under a loading screen's black,
    // the software renderer would otherwise draw the whole screen beneath it every frame.
    const Node* cover = lastCover(layers);
    if (!cover) world_.draw(scene, screen_, textures_, metrics_, batch);
    drawUi(scene, layers, cover, batch);
    batch.flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (millisSince(started) < kWarmAfterDrawingMs) readyHiddenTexts(scene, SDL_GetPerformanceCounter());
}

void Renderer::readyHiddenTexts(const Scene& scene, Uint64 started) {
    for (ui::UILayer* layer : ui::layersInDrawingOrder(scene)) {
        const bool goOn = eachHiddenText(layer->node(), false, [&](const ui::Text& text, const Node& node) {
            const ui::TextLayout& layout = text.layout(node.size, metrics_);
            const ui::FontKey font{text.fontPath, layout.fontSize, text.style};
            // A long text has many lines: the time is looked at after each, so that one
            // text cannot take the frame well past the bound.
            for (const std::string& line : layout.lines) {
                if (textures_.holdsLine(font, line)) continue;
                textures_.textLine(font, line);
                if (millisSince(started) >= kWarmForMs) return false;
            }
            return millisSince(started) < kWarmForMs;
        });
        if (!goOn) return;
    }
}

const Node* Renderer::lastCover(const std::vector<ui::UILayer*>& layers) const {
    // Covers stand right under their layer: looking no deeper keeps the search to a few
    // nodes a frame.
    const Node* cover = nullptr;
    for (ui::UILayer* layer : layers) {
        if (ui::clipsChildren(layer->node())) continue;
        for (const auto& child : layer->node().children()) {
            const auto* image = child->getComponent<ui::Image>();
            // Only a plain opaque rect, upright, is known to hide all it covers.
            if (!child->activeSelf() || child->getComponent<ui::UILayer>() || !image || !image->enabled() ||
                !image->spritePath().empty() || image->color.a < 1)
                continue;
            const Affine toLayer = ui::layerTransform(*child);
            if (toLayer.b != 0 || toLayer.c != 0) continue;
            const Vec2 corner = toLayer.apply(child->size * 0.5f), opposite = toLayer.apply(child->size * -0.5f);
            const float left = std::min(corner.x, opposite.x), right = std::max(corner.x, opposite.x);
            const float bottom = std::min(corner.y, opposite.y), top = std::max(corner.y, opposite.y);
            if (left <= -screen_.x / 2 && right >= screen_.x / 2 && bottom <= -screen_.y / 2 && top >= screen_.y / 2)
                cover = child.get();
        }
    }
    return cover;
}

void Renderer::drawUi(const Scene& scene, const std::vector<ui::UILayer*>& layers, const Node* cover,
                      QuadBatch& batch) {
    for (ui::UILayer* layer : layers) {
        for (const ui::UILayer::ExpectedPicture& expected : layer->takeExpectedPictures())
            prepareAhead(expected.path, "", {wholePixels(expected.box), expected.keepAspect});
        ui::walkLayer(*layer, [&](Node& node, const Affine& toLayer, const ui::Clip& clip) {
            const auto* image = node.getComponent<ui::Image>();
            const auto* text = node.getComponent<ui::Text>();
            if (cover) {
                if (&node != cover) return;
                cover = nullptr;  // from here on, everything shows
            }
            if ((!image || !image->enabled()) && (!text || !text->enabled())) return;
            setClip(clip, batch);
            if (image && image->enabled()) drawImage(*image, node, toLayer, batch);
            if (!text || !text->enabled()) return;
            drawText(*text, node, toLayer, batch);
            if (const auto* caret = node.getComponent<ui::Caret>();
                caret && caret->enabled() && caret->shownAt(scene.frame()))
                drawCaret(*text, node, toLayer, batch);
        });
    }
}

void Renderer::setClip(const ui::Clip& clip, QuadBatch& batch) {
    SDL_Rect rect{};
    if (clip.active()) {
        const Rect b = clip.bounds();
        const int left = static_cast<int>(std::floor(b.left() + screen_.x / 2));
        const int right = static_cast<int>(std::ceil(b.right() + screen_.x / 2));
        const int top = static_cast<int>(std::floor(screen_.y / 2 - b.top()));
        const int bottom = static_cast<int>(std::ceil(screen_.y / 2 - b.bottom()));
        rect = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    if (clip.active() == clipped_ && (!clipped_ || SDL_RectEquals(&rect, &clipRect_))) return;
    batch.flush();
    clipped_ = clip.active();
    clipRect_ = rect;
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clipRect_ : nullptr);
}

void Renderer::drawImage(const ui::Image& image, const Node& node, const Affine& toLayer, QuadBatch& batch) {
    // A rect without area shows nothing: its picture is not even decoded (an element that
    // gets its size later would otherwise cost a decode for a box of one pixel).
    if (image.color.a <= 0 || node.size.x == 0 || node.size.y == 0) return;
    const Affine t = mirrored(toLayer, image.flipX, image.flipY);
    if (image.spritePath().empty()) {
        batch.add(nullptr, {}, {{0, 0}, node.size}, {}, t, image.color);
        return;
    }
    SpriteStore& store = SpriteStore::shared();
    std::optional<DrawnBox> drawn = drawnBox(image, node, toLayer);
    if (drawn) {
        const auto placement = uprightPlacement(t);
        drawn->mirrored = placement && !placement->transpose && placement->flipX;
    }
    const SpritePicture* picture = drawn ? store.picture(image.spritePath(), image.materialPath(), *drawn)
                                         : store.picture(image.spritePath(), image.materialPath());
    if (drawn)
        for (const std::string& upcoming : image.upcomingSprites) prepareAhead(upcoming, image.materialPath(), *drawn);
    if (!picture) return;
    // A sheet's box holds one frame, not the whole picture: it keeps its file's size.
    if (drawn && picture->meta.grid) picture = store.picture(image.spritePath(), image.materialPath());
    SDL_Texture* texture = textures_.picture(*picture);
    if (!texture) return;
    const ui::UILayer* layer = ui::layerOf(node);
    const float referencePpu = layer ? layer->referencePixelsPerUnit : 100;
    const Vec2 size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    // Pixels decoded mirrored are drawn unmirrored: each quad and its source mirror back.
    const Affine drawnWith = picture->mirrored ? mirrored(t, true, false) : t;
    for (ui::ImageQuad quad : ui::imageQuads(image, node.size, picture->shape(image.frame), referencePpu)) {
        if (picture->mirrored) {
            quad.target.centre.x = -quad.target.centre.x;
            quad.source.centre.x = size.x - quad.source.centre.x;
        }
        batch.add(texture, size, quad.target, quad.source, drawnWith, image.color, &textures_.turnedCopies());
    }
}

void Renderer::prepareAhead(const std::string& path, const std::string& materialPath, DrawnBox drawn) {
    SpriteStore& store = SpriteStore::shared();
    // A texture that already holds it at this size needs no pixels at all.
    const SpritePicture* picture = store.picture(path, materialPath, drawn);
    if (picture && !textures_.holdsCurrent(*picture)) store.prepare(path, materialPath, drawn);
}

std::optional<DrawnBox> Renderer::drawnBox(const ui::Image& image, const Node& node, const Affine& toLayer) {
    if (image.type != ui::ImageType::Simple) return std::nullopt;
    // UI layers are in screen pixels: the node's rect through its transform is what shows.
    const float across = std::hypot(toLayer.a, toLayer.b) * std::abs(node.size.x);
    const float upDown = std::hypot(toLayer.c, toLayer.d) * std::abs(node.size.y);
    return DrawnBox{wholePixels({across, upDown}), image.preserveAspect};
}

PixelSize Renderer::wholePixels(Vec2 size) {
    const auto whole = [](float v) { return std::max(1, static_cast<int>(std::ceil(v - 0.01f))); };
    return {whole(size.x), whole(size.y)};
}

void Renderer::drawText(const ui::Text& text, const Node& node, const Affine& toLayer, QuadBatch& batch) {
    if (text.text.empty() || text.color.a <= 0) return;
    const ui::TextLayout& layout = text.layout(node.size, metrics_);
    if (layout.lines.empty()) return;
    const ui::FontKey font{text.fontPath, layout.fontSize, text.style};
    const int across = ui::horizontalSide(text.alignment), upDown = ui::verticalSide(text.alignment);
    const Vec2 half = text.area(node.size) * 0.5f;
    const float blockTop = upDown > 0 ? half.y : upDown == 0 ? layout.size.y / 2 : -half.y + layout.size.y;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        batch.flush();  // a new line may push an older texture out of the cache
        const TextureCache::Line line = textures_.textLine(font, layout.lines[i]);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        const float x = across < 0 ? -half.x + w / 2 : across > 0 ? half.x - w / 2 : 0;
        const float y = blockTop - static_cast<float>(i) * layout.lineAdvance + static_cast<float>(line.raise) - h / 2;
        const Rect source{{w / 2, h / 2}, {w, h}};
        for (const ui::TextShadow& shadow : text.shadows)
            batch.add(line.texture, {w, h}, {{x + shadow.offset.x, y + shadow.offset.y}, {w, h}}, source, toLayer,
                      times(shadow.color, text.color.a));
        batch.add(line.texture, {w, h}, {{x, y}, {w, h}}, source, toLayer, text.color);
    }
}

void Renderer::drawCaret(const ui::Text& text, const Node& node, const Affine& toLayer, QuadBatch& batch) {
    if (text.color.a <= 0) return;
    const ui::TextLayout& layout = text.layout(node.size, metrics_);
    std::optional<ui::DrawnLine> lastLine;
    if (!layout.lines.empty()) {
        const TextureCache::Line line = textures_.textLine({text.fontPath, layout.fontSize, text.style}, layout.lines.back());
        if (line.texture) lastLine = ui::DrawnLine{static_cast<float>(line.raise), static_cast<float>(line.height)};
    }
    batch.add(nullptr, {}, ui::caretRect(text, node.size, metrics_, lastLine), {}, toLayer, text.color);
}

} // namespace engine::render
