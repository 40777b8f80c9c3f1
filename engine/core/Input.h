#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Accept is a controller's A button, which presses what has the focus (Return does too on a
// keyboard); Mute and ReadAloud switch all sound and the reading aloud.
enum class Key {
    Return, KeypadEnter, Escape, Up, Down, Left, Right, Space, Backspace, Fire, Shake, Fullscreen,
    Accept, Mute, ReadAloud, Count
};

// The input of one frame, filled by the backend (a window, or a script when headless)
// before the frame runs, and read by the UI and the behaviours during it.
// Pointer positions are in screen pixels from the bottom-left corner, y upwards.
class Input {
public:
    // Clears what happened only in the last frame (presses, releases, typed text).
    void beginFrame();

    // Backend side.
    void pointerPress(Vec2 screenPosition);
    void pointerMove(Vec2 screenPosition);
    void pointerRelease(Vec2 screenPosition);
    void keyPress(Key key);
    void keyRelease(Key key);
    void typeText(const std::string& utf8);
    // The system repeats a key held down (Backspace held in a text): it goes down again in
    // this frame, as if pressed anew. Nothing for a key not held.
    void keyRepeat(Key key);
    // The key's press in this frame is taken by the engine (it moved or pressed the focus):
    // the game does not see it go down.
    void takeKeyPress(Key key) { down_[index(key)] = false; }
    void setAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    void setAxes(float horizontal, float vertical) { axisH_ = horizontal; axisV_ = vertical; }
    // A shake as the desktop gives it: strong alternating accelerations for a few frames.
    void startShake(int frames = 12) { shakeFrames_ = frames; }
    void setScreenSize(int width, int height) { screenW_ = width; screenH_ = height; }

    // Game side.
    bool pointerDown() const { return pointerDown_; }   // pressed in this frame
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }       // released in this frame
    Vec2 pointerPosition() const { return pointer_; }
    bool keyDown(Key key) const { return down_[index(key)]; }
    bool keyHeld(Key key) const { return held_[index(key)]; }
    bool keyUp(Key key) const { return up_[index(key)]; }
    const std::string& typedText() const { return typed_; }
    // Acceleration in units of g; a phone lying flat reads (0, 0, -1).
    Vec3 acceleration() const;
    // "Horizontal" and "Vertical": -1 to 1 from the arrow keys or a game controller.
    float axis(const std::string& name) const;
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }

    // Advances the desktop shake by one frame (called by the engine after each frame).
    void endFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> down_{}, held_{}, up_{};
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointer_;
    std::string typed_;
    Vec3 acceleration_{0, 0, -1};
    float axisH_ = 0, axisV_ = 0;
    int shakeFrames_ = 0;
    int screenW_ = 540, screenH_ = 960;
};

Input& input();

} // namespace engine
