#pragma once
#include "engine/core/Math.h"

namespace engine {
class Input;
class Scene;
} // namespace engine

namespace engine::world {

class BoxCollider;

// The frame's pointer press and release on boxes in the world, seen through the main camera.
// Runs with the UI's pointer events, after them, and is told which of the two the UI took:
// the UI is on top. Otherwise the node whose box is under the pointer hears onPointerDown
// when it goes down and onPointerUp when it comes up, on each of its started behaviours; the
// box under the pointer at the release is the one told, whichever was pressed.
void dispatchPointerEvents(Scene& scene, const Input& input, bool pressTakenByUi, bool releaseTakenByUi);

// The box a press at that screen point reaches: of the boxes that take part and that the
// main camera sees, the one nearest to the camera, the last added among equals.
BoxCollider* boxUnderPointer(const Scene& scene, Vec2 screenPoint, Vec2 screenSize);

} // namespace engine::world
