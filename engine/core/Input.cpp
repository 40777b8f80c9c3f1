/*
 * Keeps the input state that the backend fills and the game reads. beginFrame() has to run before
 * a frame's events arrive, because it wipes presses, releases and typed text while held keys and
 * the pointer position carry over. endFrame() then counts a running shake down.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = pointerUp_ = false;
    typed_.clear();
}

void Input::pointerPress(Vec2 p) {
    pointer_ = p;
    pointerDown_ = pointerHeld_ = true;
}

void Input::pointerMove(Vec2 p) { pointer_ = p; }

void Input::pointerRelease(Vec2 p) {
    pointer_ = p;
    pointerHeld_ = false;
    pointerUp_ = true;
}

void Input::keyPress(Key key) {
    // A press of a key already held makes no new down edge; keyRepeat() does.
    if (!held_[index(key)]) down_[index(key)] = true;
    held_[index(key)] = true;
    if (key == Key::Shake) startShake();
}

void Input::keyRelease(Key key) {
    held_[index(key)] = false;
    up_[index(key)] = true;
}

void Input::keyRepeat(Key key) {
    if (held_[index(key)]) down_[index(key)] = true;
}

void Input::typeText(const std::string& utf8) { typed_ += utf8; }

Vec3 Input::acceleration() const {
    if (shakeFrames_ <= 0) return acceleration_;
    // Alternate hard left and right, as a hand shaking the phone does.
    const float swing = (shakeFrames_ % 2 == 0) ? 3.0f : -3.0f;
    // A shake of 12 frames reads 3, -3, 3 and so on, ending on -3 at count 1.
    return {swing, acceleration_.y, acceleration_.z};
}

float Input::axis(const std::string& name) const {
    auto fromKeys = [&](Key negative, Key positive) {
        return (held_[index(positive)] ? 1.0f : 0.0f) - (held_[index(negative)] ? 1.0f : 0.0f);
    };
    // With axisH_ at 0.5 and Right held, 1.5 is cut to 1; both arrows held cancel out.
    if (name == "Horizontal") return std::clamp(axisH_ + fromKeys(Key::Left, Key::Right), -1.0f, 1.0f);
    if (name == "Vertical") return std::clamp(axisV_ + fromKeys(Key::Down, Key::Up), -1.0f, 1.0f);
    return 0;
}

void Input::endFrame() {
    if (shakeFrames_ > 0) --shakeFrames_;
}

Input& input() {
    static Input instance;
    return instance;
}

} // namespace engine
