#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced };

// A picture filling its node's rectangle. An empty sprite path draws the rectangle in the
// image's colour; a sprite is modulated by the colour (alpha included). Sliced images keep
// their corners at the size given by the picture's border metadata, scaled by
// referencePixelsPerUnit / (picture pixelsPerUnit x pixelsPerUnitMultiplier).
class Image : public Component {
public:
    void setSprite(const std::string& path) { sprite_ = path; }
    const std::string& spritePath() const { return sprite_; }
    // A material resource ("shapes/grayScale") changing how the sprite's pixels are drawn;
    // empty for none.
    void setMaterial(const std::string& path) { material_ = path; }
    const std::string& materialPath() const { return material_; }

    ImageType type = ImageType::Simple;
    float pixelsPerUnitMultiplier = 1;
    // Simple images only: the picture keeps its proportions, fitted and centred in the rect.
    bool preserveAspect = false;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool raycastTarget = true;
    // Frame of a sprite sheet (the picture's grid metadata), 0 for a plain picture.
    int frame = 0;
    // The sprites this image may show next (the next picture of an animation, the pictures
    // of the pages a button leads to): the renderer has them decoded ahead, at the size
    // this one is drawn, so that showing one costs that frame no decode.
    std::vector<std::string> upcomingSprites;

private:
    std::string sprite_;
    std::string material_;
};

} // namespace engine::ui
