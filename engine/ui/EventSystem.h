#pragma once
#include "engine/core/Math.h"

namespace engine {
class Component;
class Scene;
class Input;
class Node;
} // namespace engine

namespace engine::ui {

class InputField;

// Delivers the frame's pointer and keyboard events to the UI: hit testing in drawing order,
// presses, releases, clicks, drags and text entry. The nearest Button, InputField or
// ScrollView from the hit node upwards handles a press; the nearest ScrollView takes a
// drag. Layers first follow the input's screen size.
void dispatchPointerEvents(Scene& scene, Input& input);

// The topmost raycast target under a screen point (pixels from the bottom left, y up):
// layers by sort order then creation, nodes in drawing order, inactive nodes and anything
// outside the masks above it left out. Raycast targets are images and texts that say so,
// input fields and scroll views.
Node* hitTest(const Scene& scene, Vec2 screenPoint, Vec2 screenSize);
// The same for the screen size of the application's input.
Node* hitTest(const Scene& scene, Vec2 screenPoint);

// The handler of events on `hit`: the nearest button, input field or scroll view from it
// upwards, within its layer.
Component* pointerHandlerOf(Node* hit);

// Whether the latest press, and the latest release, fell on a raycast target of the UI. The
// UI is on top of the world: what falls on it is the UI's alone, and so is the release of a
// press that was. Both hold until the next press or release.
bool pressTakenByUi();
bool releaseTakenByUi();

// The input field that takes the keyboard, if any. Giving the focus to another field (or
// to none) ends the edit of the one that had it.
InputField* keyboardFocus();
void setKeyboardFocus(InputField* field);

// No field has the keyboard and no press is under way, as at program start. Nothing is
// told: the fields and buttons of the scenes the state came from are gone.
void resetEventSystem();

} // namespace engine::ui
