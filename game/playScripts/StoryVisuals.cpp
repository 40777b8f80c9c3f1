/*
 * Places the step picture on its layer and tests a pointer against a node's rectangle, both
 * working from the node's centre.
 */
#include "game/playScripts/StoryVisuals.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/UiTree.h"

namespace talune {

void placeStoryPicture(engine::Node& picture, float layerWidth, float layerHeight) {
    picture.size = {layerWidth, layerHeight};
    // In a layer 800 high the centre moves up by 100.
    picture.localPosition = {0, layerHeight / 8, 0};
    // A fight may have handed over its last hit in the picture's place, turned and scaled.
    picture.localScale = {1, 1, 1};
    picture.localRotation = 0;
}

bool pointerStrictlyInside(const engine::Node& node, engine::Vec2 pointer) {
    if (!node.activeInHierarchy()) return false;
    const engine::Input& in = engine::input();
    const engine::Vec2 screen{static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
    // Only the centre goes through the transform; the node's size is taken as pixels unchanged.
    // With the centre at 400 and a width of 200, x must lie above 300 and below 500.
    const engine::Vec2 centre = engine::ui::layerToScreen(engine::ui::layerTransform(node).apply({0, 0}), screen);
    const float left = centre.x - node.size.x / 2;
    const float bottom = centre.y - node.size.y / 2;
    return left < pointer.x && pointer.x < left + node.size.x && bottom < pointer.y && pointer.y < bottom + node.size.y;
}

} // namespace talune
