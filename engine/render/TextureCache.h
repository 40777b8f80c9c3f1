#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/TextLayout.h"

namespace engine::render {

struct SpritePicture;

// The textures of one SDL renderer: one per loaded picture (and material variant), and a
// bounded set of rendered text lines, white so that any colour can be laid over them. The
// least recently drawn line goes first when the bound is reached.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, std::size_t textLineBound = 1024);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* picture(const SpritePicture& picture);

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int raise = 0;  // pixels the picture reaches above the top of a line of the text's font
    };
    Line textLine(const ui::FontKey& font, const std::string& utf8);
    std::size_t textLineCount() const { return lines_.size(); }

private:
    struct LineEntry {
        Line line;
        std::list<std::string>::iterator age;
    };
    static std::string lineKey(const ui::FontKey& font, const std::string& utf8);

    SDL_Renderer* renderer_;
    std::size_t bound_;
    std::map<const SpritePicture*, SDL_Texture*> pictures_;
    std::unordered_map<std::string, LineEntry> lines_;
    std::list<std::string> recent_;  // front: drawn most recently
};

} // namespace engine::render
