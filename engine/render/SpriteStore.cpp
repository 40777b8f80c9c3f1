#include "engine/render/SpriteStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/world/MadeTexture.h"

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
    for (auto& ofPicture : variants_)
        for (auto& entry : ofPicture.second)
            if (entry.second) SDL_FreeSurface(entry.second->surface);
    pictures_.clear();
    variants_.clear();
    materials_.clear();
}

std::unique_ptr<SpritePicture> SpriteStore::load(const std::string& path) {
    if (const auto made = world::madeTexture(path)) return filled(*made);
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

std::unique_ptr<SpritePicture> SpriteStore::filled(const world::MadeTexture& made) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, made.width, made.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError(std::string("a made texture cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    const Color c = made.color;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)));
    auto picture = std::make_unique<SpritePicture>();
    picture->surface = surface;
    return picture;
}

const SpritePicture* SpriteStore::picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.emplace(path, load(path)).first;
    return it->second.get();
}

const SpritePicture* SpriteStore::picture(const std::string& path, const std::string& materialPath) {
    if (materialPath.empty()) return picture(path);
    const SpritePicture* variant = pictureWithMaterial(path, materialPath);
    return variant ? variant : picture(path);
}

const SpritePicture* SpriteStore::pictureWithMaterial(const std::string& path, const std::string& materialPath) {
    const SpritePicture* plain = picture(path);
    if (!plain || materialPath.empty()) return plain;
    auto& ofPicture = variants_[path];
    auto it = ofPicture.find(materialPath);
    if (it == ofPicture.end()) {
        std::unique_ptr<SpritePicture> variant;
        if (const Material* m = material(materialPath)) {
            variant = std::make_unique<SpritePicture>(*plain);
            variant->surface = SDL_DuplicateSurface(plain->surface);
            applyMaterial(variant->surface, *m);
        }
        it = ofPicture.emplace(materialPath, std::move(variant)).first;
    }
    return it->second.get();
}

const Material* SpriteStore::material(const std::string& path) {
    auto it = materials_.find(path);
    if (it == materials_.end()) it = materials_.emplace(path, assetResources().material(path)).first;
    return it->second ? &*it->second : nullptr;
}

Color recoloured(Color c, const Material& material) {
    switch (material.effect) {
    case MaterialEffect::Grayscale: {
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return {grey, grey, grey, c.a};
    }
    case MaterialEffect::Flash:
        return {material.color.r, material.color.g, material.color.b, c.a};
    case MaterialEffect::Tint: {
        const float amount = std::clamp(material.amount, 0.0f, 1.0f);
        return {c.r + (material.color.r - c.r) * amount, c.g + (material.color.g - c.g) * amount,
                c.b + (material.color.b - c.b) * amount, c.a};
    }
    }
    return c;
}

void applyMaterial(SDL_Surface* surface, const Material& material) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, px += 4) {
            // RGBA32 is R, G, B, A in memory on every platform.
            const Color out = recoloured({px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1}, material);
            px[0] = toByte(out.r), px[1] = toByte(out.g), px[2] = toByte(out.b);
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine::render
