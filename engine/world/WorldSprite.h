#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::world {

// One picture of a frame animation: a picture by resource path and its frame when the
// picture is a sheet.
struct SpriteFrame {
    std::string picture;
    int frame = 0;
    friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

// A picture in the world, centred on its node. It is as many world units wide and high as
// its frame has pixels divided by the picture's pixels per unit (100 unless its sidecar says
// otherwise), times the node's scale. The main camera draws sprites by sorting order, lower
// first, then farther (larger z) first, then in scene order.
class WorldSprite : public Component {
public:
    bool belongsToWorld() const override { return true; }
    void setSprite(const std::string& path) { sprite_ = path; }
    const std::string& spritePath() const { return sprite_; }
    // A material resource ("shapes/grayScale") the picture is drawn with; empty for none. A
    // material that cannot be read draws nothing.
    void setMaterial(const std::string& path) { material_ = path; }
    const std::string& materialPath() const { return material_; }

    Color color;  // modulates the picture, alpha included
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    // Frame of a sprite sheet (the grid in the picture's sidecar), counted from 0 left to
    // right, top to bottom; 0 for a plain picture.
    int frame = 0;

    // Shows `frames` one after another, framesPerSecond of them each second of game time
    // from the scene's current frame on; after the last it starts again, or stays on the
    // last when not looping. The sprite must be on its node.
    // The sprite's own picture and frame show again once the animation is stopped.
    void animate(std::vector<SpriteFrame> frames, float framesPerSecond, bool loop = true);
    void stopAnimation() { animation_ = {}; }
    bool animating() const { return !animation_.frames.empty(); }

    // What the sprite shows in a frame of the scene (game time counts in whole frames).
    struct Shown {
        const std::string& picture;
        int frame;
    };
    Shown shownAt(std::uint64_t sceneFrame) const;

private:
    struct Animation {
        std::vector<SpriteFrame> frames;
        double framesPerSecond = 0;
        bool loop = true;
        std::uint64_t startFrame = 0;
    };
    std::string sprite_;
    std::string material_;
    Animation animation_;
};

} // namespace engine::world
