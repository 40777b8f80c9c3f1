#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TurnedCopies.h"

namespace engine::render {

// Quads in layer space, drawn in the order they are added. Quads that stay upright are
// copied as rectangles (the software renderer blits those many times faster); turned ones
// go through SDL_RenderGeometry, whose vertices carry any turn, scale or mirroring. Given
// turned copies, a turned or mirrored quad that stands still is drawn from one.
class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, Vec2 screenSize) : renderer_(renderer), screen_(screenSize) {}

    // A rect of the node's local space (centre-based, y up) showing `source` (measured in
    // pixels of a texture of `textureSize`, y down, though the texture may hold fewer: a
    // picture decoded smaller than its file); without a texture the rect is filled with the
    // colour.
    void add(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source, const Affine& toLayer,
             Color color, TurnedCopies* copies = nullptr);
    // The same, always through SDL_RenderGeometry: quads of one texture added one after
    // another go to the renderer in one call.
    void addGeometry(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                     const Affine& toLayer, Color color);
    // Draws what was added since the last flush.
    void flush();

    // The screen pixels an upright quad covers: its edges rounded to whole pixels.
    SDL_FRect pixelRect(const Rect& target, const Affine& toLayer) const;

private:
    // Screen pixels, y down.
    SDL_FPoint toScreen(Vec2 layerPoint) const { return {layerPoint.x + screen_.x / 2, screen_.y / 2 - layerPoint.y}; }
    void copyUpright(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source,
                     const Affine& toLayer, Color color, TurnedCopies* copies);
    // The quad's vertices and triangles, appended.
    void appendQuad(Vec2 textureSize, const Rect& target, const Rect& source, const Affine& toLayer, Color color,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;

    SDL_Renderer* renderer_;
    Vec2 screen_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

SDL_Color toSdlColor(Color color);

// How a transform that keeps rectangles upright (any mirroring, quarter turns) lays a
// picture's rows and columns on the screen; nothing for other turns. Transposed: the
// picture's columns run along the screen's rows and its rows along the columns.
struct UprightPlacement {
    bool transpose, flipX, flipY;
};
std::optional<UprightPlacement> uprightPlacement(const Affine& toLayer);

// The transform that draws a picture mirrored about its node's axes.
Affine mirrored(const Affine& toLayer, bool flipX, bool flipY);

} // namespace engine::render
