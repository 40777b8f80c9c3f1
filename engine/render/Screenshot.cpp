/*
 * Copies the renderer's present output into a surface of the same size and saves that as a PNG,
 * turning a failed SDL or SDL_image call into an exception.
 */
#include "engine/render/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <stdexcept>

namespace engine::render {

void savePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        throw std::runtime_error("screenshot " + path + ": no renderer output: " + SDL_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) throw std::runtime_error("screenshot " + path + ": " + SDL_GetError());
    // The format named here must be the surface's own, since SDL converts to it while filling the
    // surface's rows.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        throw std::runtime_error("screenshot " + path + ": pixels cannot be read: " + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("screenshot " + path + ": cannot be written: " + IMG_GetError());
}

} // namespace engine::render
