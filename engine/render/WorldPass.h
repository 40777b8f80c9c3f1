#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FittedPictures.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/WorldDrawList.h"

namespace engine {
class Scene;
} // namespace engine

namespace engine::render {

class QuadBatch;
class TextureCache;
struct SpritePicture;

// Draws the world as the main camera sees it, before the UI: the sprites and texts in
// drawing order, each only when it reaches the screen. Sprites go to the renderer as
// geometry, those of one picture that follow each other in that order in one call. When
// the renderer is a software one drawing into a surface it is given, sprites that stand
// upright or a quarter turned are instead copied straight into that surface from frames
// fitted to their size on the screen (see FittedPictures), the renderer's own work
// flushed first so that the order holds. Without a main camera nothing of the world is
// drawn.
class WorldPass {
public:
    // `softwareTarget`: the surface a software renderer draws into, or null.
    WorldPass(SDL_Renderer* renderer, SDL_Surface* softwareTarget);

    void draw(const Scene& scene, Vec2 screenSize, TextureCache& textures, ui::FontMetrics& metrics,
              QuadBatch& batch);
    // Sprites and texts the last draw reached the screen with.
    std::size_t drawnCount() const { return items_.size(); }

private:
    struct SpriteLook {
        const SpritePicture* picture = nullptr;
        Rect source;  // the frame, in picture pixels
        Rect target;  // in the node's space
    };
    struct TextLook {
        ui::TextLayout layout;
        ui::FontKey font;
        std::vector<Vec2> lineCentres;  // in raster pixels from the anchor point
        float pixelsPerUnit = 1;        // raster pixels per unit of the node's space
        Color color;
    };
    // What each offered item draws, by its sequence, filled while the list is collected.
    struct Look {
        SpriteLook sprite;
        int text = -1;  // index into texts_
    };

    std::optional<Rect> measure(const world::WorldItem& item, ui::FontMetrics& metrics);
    std::optional<Rect> measureSprite(const world::WorldItem& item, Look& look);
    std::optional<Rect> measureText(const world::WorldItem& item, Look& look, ui::FontMetrics& metrics);
    void drawSprite(const world::WorldItem& item, const SpriteLook& look, TextureCache& textures, QuadBatch& batch);
    // Copies a fitted frame into the target; false when the sprite is not upright.
    bool copyFitted(const world::WorldItem& item, const SpriteLook& look, const Affine& toView, QuadBatch& batch);
    void drawText(const world::WorldItem& item, const TextLook& look, TextureCache& textures, QuadBatch& batch);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    // The renderer has drawing queued that must reach the target before a copy does.
    bool rendererQueued_ = true;
    FittedPictures fitted_;
    std::uint64_t frame_ = 0;
    struct PictureLookup {
        std::string path, material;
        const SpritePicture* picture = nullptr;
    } lastPicture_;
    std::vector<world::WorldItem> items_;
    std::vector<Look> looks_;
    std::vector<TextLook> texts_;
};

} // namespace engine::render
