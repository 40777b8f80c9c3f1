#pragma once

namespace engine {

class Scene;
class Input;

// One whole frame without drawing: work handed over from other threads, pointer events
// (the UI's first, then the world's boxes; clicks reach their handlers here, before any
// frame step), then the scene's frame, then the input's per-frame reset. The window and headless loops both run frames through here.
void runFrame(Scene& scene, Input& input);

} // namespace engine
