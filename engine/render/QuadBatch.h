#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// Quads in layer space drawn through SDL_RenderGeometry: any turn, scale or mirroring of
// the node is carried by the vertices.
class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, Vec2 screenSize) : renderer_(renderer), screen_(screenSize) {}

    // A rect of the node's local space (centre-based, y up) showing `source` (pixels of a
    // texture of `textureSize`, y down); without a texture the rect is filled with the colour.
    void add(SDL_Texture* texture, Vec2 textureSize, const Rect& target, const Rect& source, const Affine& toLayer,
             Color color);
    // Draws what was added since the last flush.
    void flush();

private:
    SDL_Renderer* renderer_;
    Vec2 screen_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

SDL_Color toSdlColor(Color color);

} // namespace engine::render
