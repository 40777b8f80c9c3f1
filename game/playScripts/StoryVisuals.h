#pragma once
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace talune {

// The pill sprites of the story's buttons and slot rows, at rest and under the finger.
inline constexpr const char* kOptionSprite = "shapes/selected-button-choose-circle";
inline constexpr const char* kPressedOptionSprite = "shapes/selected-button-choose-circle2";

// The step picture's own place: the whole layer, raised by an eighth so that the text and
// the options below cover its lower part.
void placeStoryPicture(engine::Node& picture, float layerWidth, float layerHeight);

// True when the node is active and the pointer (screen pixels, y up) lies strictly inside
// its rectangle, edges excluded.
bool pointerStrictlyInside(const engine::Node& node, engine::Vec2 pointer);

} // namespace talune
