#include "engine/render/SpriteStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine::render {
namespace {
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

ui::SpriteShape SpritePicture::shape(int frame) const {
    ui::SpriteShape out;
    const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    out.source = {{w / 2, h / 2}, {w, h}};
    out.pixelsPerUnit = meta.pixelsPerUnit;
    if (meta.border) out.border = ui::SpriteShape::Border{meta.border->left, meta.border->bottom, meta.border->right, meta.border->top};
    if (meta.grid && meta.grid->columns > 0 && meta.grid->rows > 0) {
        const SpriteMeta::Grid& g = *meta.grid;
        const int last = std::max(1, std::min(g.count, g.columns * g.rows)) - 1;
        const int i = std::clamp(frame, 0, last);
        const float cw = w / static_cast<float>(g.columns), ch = h / static_cast<float>(g.rows);
        const float col = static_cast<float>(i % g.columns), row = static_cast<float>(i / g.columns);
        out.source = {{cw * col + cw / 2, ch * row + ch / 2}, {cw, ch}};
    }
    return out;
}

SpriteStore& SpriteStore::shared() {
    static SpriteStore store;
    return store;
}

SpriteStore::~SpriteStore() { reset(); }

void SpriteStore::reset() {
    for (auto& entry : pictures_)
        if (entry.second) SDL_FreeSurface(entry.second->surface);
    for (auto& entry : variants_)
        if (entry.second) SDL_FreeSurface(entry.second->surface);
    pictures_.clear();
    variants_.clear();
}

std::unique_ptr<SpritePicture> SpriteStore::load(const std::string& path) {
    const Resources& resources = assetResources();
    const auto file = resources.resolve(ResourceKind::Picture, path);
    if (!file) {
        logError("no picture \"" + path + "\"");
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file->string().c_str());
    if (!loaded) {
        logError("picture \"" + path + "\" cannot be read: " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logError("picture \"" + path + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    auto picture = std::make_unique<SpritePicture>();
    picture->surface = rgba;
    picture->meta = resources.spriteMeta(path);
    return picture;
}

const SpritePicture* SpriteStore::picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.emplace(path, load(path)).first;
    return it->second.get();
}

const SpritePicture* SpriteStore::picture(const std::string& path, const std::string& materialPath) {
    const SpritePicture* plain = picture(path);
    if (!plain || materialPath.empty()) return plain;
    const auto key = std::make_pair(path, materialPath);
    auto it = variants_.find(key);
    if (it == variants_.end()) {
        std::unique_ptr<SpritePicture> variant;
        if (const auto material = assetResources().material(materialPath)) {
            variant = std::make_unique<SpritePicture>(*plain);
            variant->surface = SDL_DuplicateSurface(plain->surface);
            applyMaterial(variant->surface, *material);
        }
        it = variants_.emplace(key, std::move(variant)).first;
    }
    return it->second ? it->second.get() : plain;
}

void applyMaterial(SDL_Surface* surface, const Material& material) {
    SDL_LockSurface(surface);
    const Uint8 fr = toByte(material.color.r), fg = toByte(material.color.g), fb = toByte(material.color.b);
    const float amount = std::clamp(material.amount, 0.0f, 1.0f);
    for (int y = 0; y < surface->h; ++y) {
        auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, px += 4) {
            // RGBA32 is R, G, B, A in memory on every platform.
            const float r = px[0] / 255.0f, g = px[1] / 255.0f, b = px[2] / 255.0f;
            switch (material.effect) {
            case MaterialEffect::Grayscale: {
                const Uint8 grey = toByte(0.299f * r + 0.587f * g + 0.114f * b);
                px[0] = px[1] = px[2] = grey;
                break;
            }
            case MaterialEffect::Flash:
                px[0] = fr, px[1] = fg, px[2] = fb;
                break;
            case MaterialEffect::Tint:
                px[0] = toByte(r + (material.color.r - r) * amount);
                px[1] = toByte(g + (material.color.g - g) * amount);
                px[2] = toByte(b + (material.color.b - b) * amount);
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine::render
