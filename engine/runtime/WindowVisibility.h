#pragma once

namespace engine {

class Scene;

// Whether the game runs. While its window is hidden or minimised it does not: no frame runs,
// so game time, delayed calls and every frame counter stand still, and all sound pauses.
// The scene is told as a phone tells a program sent to the background and brought back.
class WindowVisibility {
public:
    void hide(Scene& scene);
    void show(Scene& scene);
    bool running() const { return !hidden_; }

private:
    bool hidden_ = false;
};

} // namespace engine
