#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldPass.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace engine::ui {
class Clip;
class Image;
class Text;
class UILayer;
} // namespace engine::ui

namespace engine::render {

class QuadBatch;

// Draws a scene into an SDL renderer (a window's, or a software renderer over a surface
// for screenshots): the world first, then every active UI layer by sort order, each
// centred on the screen. It does not present: the caller does. After a quick frame it gets
// the texts of hidden nodes ready, a little at a time.
class Renderer {
public:
    // `softwareTarget`: the surface the renderer draws into when it is a software renderer
    // over a surface; given, the world's sprites are copied straight into it, much faster.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);

    void draw(const Scene& scene);

    Color clearColor{0, 0, 0, 1};
    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return textures_; }
    const WorldPass& world() const { return world_; }

private:
    // Draws the layers' elements from `cover` on (all of them when it is null).
    void drawUi(const Scene& scene, const std::vector<ui::UILayer*>& layers, const Node* cover, QuadBatch& batch);
    // The last element that hides everything drawn before it (a plain opaque rect over the
    // whole screen, right under its layer), or null.
    const Node* lastCover(const std::vector<ui::UILayer*>& layers) const;
    // Lays out the texts of hidden nodes (a menu built ahead, shown later) and draws their
    // lines into the cache, for a moment after a frame with time to spare, so that the frame
    // that shows them does none of it.
    void readyHiddenTexts(const Scene& scene, Uint64 started);
    void drawImage(const ui::Image& image, const Node& node, const Affine& toLayer, QuadBatch& batch);
    // Has the picture decoded ahead for this box, unless a texture holds it already.
    void prepareAhead(const std::string& path, const std::string& materialPath, DrawnBox drawn);
    // The box a simple image's picture shows in; none for a sliced one.
    static std::optional<DrawnBox> drawnBox(const ui::Image& image, const Node& node, const Affine& toLayer);
    // Screen pixels covering a size, a hair's breadth over a whole pixel not counted.
    static PixelSize wholePixels(Vec2 size);
    void drawText(const ui::Text& text, const Node& node, const Affine& toLayer, QuadBatch& batch);
    void drawCaret(const ui::Text& text, const Node& node, const Affine& toLayer, QuadBatch& batch);
    void setClip(const ui::Clip& clip, QuadBatch& batch);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TtfFontMetrics metrics_;
    WorldPass world_;
    Vec2 screen_;
    bool clipped_ = false;
    SDL_Rect clipRect_{};
};

} // namespace engine::render
