#include "game/actionScripts/Bg_items.h"

#include "engine/core/Node.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"

namespace talune {
namespace {

// The grass pictures are 1088 pixels square (the world module does not tell a picture's
// size): the field of 41 tiles then reaches 1115 units from its centre, past the bounds the
// heroine may walk to plus half the view, so she never walks off the grass.
constexpr float kGrassPixels = 1088;
constexpr float kGroundDepth = 25;

} // namespace

std::string grassPictureOf(int level) {
    static const char* const kGrass[] = {"bg_grass2", "bg_grass3", "bg_grass4", "bg_grass5"};
    return kGrass[((level % 4) + 4) % 4];
}

void Bg_items::start() {
    actionGameLevel = ActionPlayScreen_Script::actionGameLevel;
    placeUnderPlayLayer(node(), theMain, canvasHeight, canvasWidth);
    maxBackgroundItem = -20;
    aLoopCount = -20;
    aLoopRow = -20;
    bgPathName = grassPictureOf(actionGameLevel);
    addBig();
}

// Tiles of five times the picture's size, placed a tile apart so that they join.
void Bg_items::addBig() {
    const std::string picture = "drawable/actionGame/items/" + bgPathName;
    const float stepX = kGrassPixels / 5 * 0.25f, stepY = kGrassPixels / 5 * 0.25f;
    for (aLoopRow = maxBackgroundItem; aLoopRow <= -maxBackgroundItem; ++aLoopRow) {
        for (aLoopCount = maxBackgroundItem; aLoopCount <= -maxBackgroundItem; ++aLoopCount) {
            engine::Node& tile = engine::Node::create("bg_Big", &node());
            tile.localScale = {5, 5, 1};
            auto& sprite = tile.addComponent<engine::world::WorldSprite>();
            sprite.sortingOrder = -500;
            sprite.setSprite(picture);
            tile.localPosition = {stepX * static_cast<float>(aLoopCount), stepY * static_cast<float>(aLoopRow),
                                  kGroundDepth};
            lastBg_Big = tile.ref();
        }
    }
}

} // namespace talune
