#pragma once

namespace engine {
class Scene;
class Input;
} // namespace engine

namespace engine::ui {

// Delivers the frame's pointer and keyboard events to the UI: hit testing in drawing order,
// presses, releases, clicks, drags and text entry.
void dispatchPointerEvents(Scene& scene, Input& input);

} // namespace engine::ui
