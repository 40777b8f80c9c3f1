#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Input;
class Node;
class Scene;

// Playing without a pointer. The arrow keys, a controller's pad or its stick move the focus
// to the nearest target in that direction: a button or text field on a UI layer, or a world
// node marked as a tap target, wherever a tap would reach it (not under an overlay, not
// scrolled away). Return, the keypad's Enter or a controller's A then tap it, pressed in
// one frame and released in the next, so the game hears exactly what a finger gives it.
// An arrow with nothing further that way within the scroll view the focus is in scrolls that
// view, as long as it goes on that way; only at its end does the focus leave it.
//
// The focus is shown, as a frame around its target, only once an arrow was used; a pointer
// press hides it again, so a game played by pointer alone looks as it always did. Until then
// Return stays the game's own. While the game steers with the arrows and the stick, their
// controller's A is its own too (the fire button); Return still presses.
//
// Escape taps the screen's way back (ui::WayBack) in the same way, whether or not the focus
// is shown, and in a text field too: Back leaves the screen there as on any other.
class FocusNavigation {
public:
    // Before the frame's pointer events.
    void step(Scene& scene, Input& input);
    // The frame to draw around the focus, in screen pixels from the bottom left; nothing
    // while the focus is not shown or has no target on screen.
    std::optional<Rect> frame(const Scene& scene, const Input& input) const;

    Node* focused() const { return focused_.get(); }

private:
    Ref<Node> focused_;
    std::optional<Vec2> lastPoint_;  // where the focus was, to find its successor near it
    bool shown_ = false;
    bool stickHeld_ = false;    // the stick must come back before it moves the focus again
    std::optional<Vec2> release_;  // the tap to finish in the coming frame
};

FocusNavigation& focusNavigation();

} // namespace engine
