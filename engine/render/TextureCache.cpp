#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/FontRuns.h"
#include "engine/render/SpriteStore.h"

namespace engine::render {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t textLineBound)
    : renderer_(renderer), bound_(textLineBound == 0 ? 1 : textLineBound) {}

TextureCache::~TextureCache() {
    for (auto& entry : pictures_)
        if (entry.second) SDL_DestroyTexture(entry.second);
    for (auto& entry : lines_)
        if (entry.second.line.texture) SDL_DestroyTexture(entry.second.line.texture);
}

SDL_Texture* TextureCache::picture(const SpritePicture& picture) {
    auto it = pictures_.find(&picture);
    if (it != pictures_.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture.surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else logError(std::string("picture texture cannot be made: ") + SDL_GetError());
    pictures_.emplace(&picture, texture);
    return texture;
}

std::string TextureCache::lineKey(const ui::FontKey& font, const std::string& utf8) {
    return font.fontPath + '\x1f' + std::to_string(font.size) + '\x1f' +
           std::to_string(static_cast<int>(font.style)) + '\x1f' + utf8;
}

TextureCache::Line TextureCache::textLine(const ui::FontKey& font, const std::string& utf8) {
    const std::string key = lineKey(font, utf8);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.line;
    }
    Line line;
    if (SDL_Surface* surface = utf8.empty() ? nullptr : renderRuns(fontRuns(font, utf8), line.raise)) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    if (lines_.size() >= bound_) {
        auto oldest = lines_.find(recent_.back());
        if (oldest->second.line.texture) SDL_DestroyTexture(oldest->second.line.texture);
        lines_.erase(oldest);
        recent_.pop_back();
    }
    recent_.push_front(key);
    lines_.emplace(key, LineEntry{line, recent_.begin()});
    return line;
}

} // namespace engine::render
