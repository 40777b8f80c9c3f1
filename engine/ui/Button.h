#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

// Takes the pointer events of its node and of every node under it that has no nearer
// handler. A click is a press and a release both on this button; a release elsewhere, or a
// drag that a scroll view takes over, gives no click. Needs an image (or another raycast
// target) on the node or below it to be hit.
class Button : public Component {
public:
    Signal<> onClick;
    Signal<> onPointerDown;
    Signal<> onPointerUp;
    bool interactable = true;

    bool isPressed() const { return pressed_; }

private:
    friend class PointerDispatch;
    bool pressed_ = false;
};

} // namespace engine::ui
