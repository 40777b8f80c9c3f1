#pragma once
#include <string>

struct SDL_Renderer;

namespace engine::render {

// Writes what the renderer holds now as a PNG file. Throws std::runtime_error naming the
// file and the cause when the pixels cannot be read or the file cannot be written.
void savePng(SDL_Renderer* renderer, const std::string& path);

} // namespace engine::render
