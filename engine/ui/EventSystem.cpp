/*
 * Turns the frame's pointer and key state into calls on buttons, input fields and scroll views. A
 * run sizes the layers to the screen, handles press, follow and release in that order, so that a
 * press and release in one frame still make a click, and last hands the keys to the focused field.
 * The press picks a handler and a scroll view by hit testing, and the later steps work from those
 * references. The focus is kept apart from the press and changes through setKeyboardFocus, which
 * InputField also calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

namespace {

// A disabled component counts as absent, so a search upwards goes on past it.
template <class T>
T* enabledComponent(const Node& node) {
    T* c = node.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Fields and scroll views catch the pointer with no picture of their own. A button does not: it is
// reached only through a target on its node or below it.
bool isRaycastTarget(const Node& node) {
    if (auto* image = enabledComponent<Image>(node); image && image->raycastTarget) return true;
    if (auto* text = enabledComponent<Text>(node); text && text->raycastTarget) return true;
    return enabledComponent<InputField>(node) || enabledComponent<ScrollView>(node);
}

// The handler of events on `hit`: the nearest button, input field or scroll view from it
// upwards, within its layer.
Component* handlerOf(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (auto* button = enabledComponent<Button>(*n)) return button;
        if (auto* field = enabledComponent<InputField>(*n)) return field;
        if (auto* view = enabledComponent<ScrollView>(*n)) return view;
        // The layer's own node has been looked at by now; only its parents are left out.
        if (n->getComponent<UILayer>()) break;
    }
    return nullptr;
}

// Passes over the buttons and fields at which handlerOf stops, so a press on a button inside a
// scroll view finds both the button to click and the view to drag.
ScrollView* scrollViewOf(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (auto* view = enabledComponent<ScrollView>(*n)) return view;
        if (n->getComponent<UILayer>()) break;
    }
    return nullptr;
}

template <class T>
Ref<T> refTo(T* component) {
    return component ? refOf(*component) : Ref<T>();
}

Ref<InputField> focusedField;

} // namespace

// The pointer's story from press to release. One pointer, one scene at a time.
class PointerDispatch {
public:
    static PointerDispatch& instance() {
        static PointerDispatch dispatch;
        return dispatch;
    }

    void run(Scene& scene, Input& in) {
        screen_ = {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
        followScreen(scene, screen_);
        const Vec2 p = in.pointerPosition();
        if (in.pointerDown()) press(scene, p);
        if (in.pointerHeld() || in.pointerUp()) follow(p);
        if (in.pointerUp()) release(scene, p);
        // Read after the press, so a field clicked in this frame also gets this frame's keys. A
        // focused field that was disabled or hidden ends its edit here instead.
        if (InputField* field = focusedField.get()) {
            if (field->node().activeInHierarchy() && field->enabled()) field->takeKeys(in);
            else field->endEdit();
        }
    }

    bool pressTakenByUi() const { return pressOnUi_; }
    bool releaseTakenByUi() const { return releaseOnUi_; }

private:
    void press(Scene& scene, Vec2 p) {
        Node* hit = hitTest(scene, p, screen_);
        pressOnUi_ = hit != nullptr;
        Component* handler = handlerOf(hit);
        InputField* field = dynamic_cast<InputField*>(handler);
        // The old edit ends before the new field is activated. A press on something else, or on
        // nothing, ends it too, while a press on the focused field leaves its edit running.
        if (InputField* focused = focusedField.get(); focused && focused != field) focused->endEdit();
        pressed_ = refTo(handler);
        dragView_ = refTo(scrollViewOf(hit));
        pressPoint_ = p;
        dragging_ = false;
        // A button that is not interactable is still remembered in pressed_, but its flag stays
        // down, so the release finds nothing to lift and makes no click.
        if (auto* button = dynamic_cast<Button*>(handler); button && button->interactable) {
            button->pressed_ = true;
            button->onPointerDown();
        }
        if (field) field->activate();
    }

    void follow(Vec2 p) {
        ScrollView* view = dragView_.get();
        if (!view) return;
        if (!dragging_) {
            // Measured from the press point in any direction, so slow movement adds up. With a
            // threshold of 10, a pointer 6 right and 8 up is at exactly 10 and does not drag yet.
            if ((p - pressPoint_).length() <= view->dragThreshold) return;
            dragging_ = true;
            // The grab is at the press point, not the present one, so the content also makes up
            // the distance covered before the threshold was passed.
            view->beginDrag(screenToLayer(pressPoint_, screen_));
            // The drag takes the pointer: the button under it gets its release now and no click.
            if (auto* button = dynamic_cast<Button*>(pressed_.get())) liftButton(*button);
            pressed_ = refTo<Component>(view);
        }
        view->drag(screenToLayer(p, screen_));
    }

    void release(Scene& scene, Vec2 p) {
        releaseOnUi_ = pressOnUi_ || hitTest(scene, p, screen_) != nullptr;
        if (ScrollView* view = dragView_.get(); view && dragging_) view->endDrag();
        if (auto* button = dynamic_cast<Button*>(pressed_.get())) {
            // The button is lifted before the second hit test, so whatever onPointerUp changed
            // counts for the click. Press and release must lead to the same button, but not to the
            // same node: its label and its picture both do.
            const bool wasPressed = liftButton(*button);
            if (wasPressed && button->interactable && handlerOf(hitTest(scene, p, screen_)) == button)
                button->onClick();
        }
        pressed_.reset();
        dragView_.reset();
        dragging_ = false;
    }

    static bool liftButton(Button& button) {
        const bool wasPressed = button.pressed_;
        button.pressed_ = false;
        if (wasPressed) button.onPointerUp();
        return wasPressed;
    }

    Vec2 screen_;
    // The handler of the press, replaced by the scroll view once a drag begins, and empty after
    // the release.
    Ref<Component> pressed_;
    Ref<ScrollView> dragView_;
    Vec2 pressPoint_;
    bool dragging_ = false;
    bool pressOnUi_ = false;
    bool releaseOnUi_ = false;
};

void dispatchPointerEvents(Scene& scene, Input& in) { PointerDispatch::instance().run(scene, in); }

// Each later match replaces the earlier one, so the node drawn last wins and the walk has to run
// to its end.
Node* hitTest(const Scene& scene, Vec2 screenPoint, Vec2 screenSize) {
    const Vec2 p = screenToLayer(screenPoint, screenSize);
    Node* top = nullptr;
    for (UILayer* layer : layersInDrawingOrder(scene)) {
        walkLayer(*layer, [&](Node& node, const Affine& toLayer, const Clip& clip) {
            if (!isRaycastTarget(node) || !clip.contains(p)) return;
            // The point is brought into the node's own space, so a turned or scaled node is tested
            // by its rectangle as it appears.
            if (rectContains(node, toLayer.inverse().apply(p))) top = &node;
        });
    }
    return top;
}

Node* hitTest(const Scene& scene, Vec2 screenPoint) {
    const Input& in = input();
    return hitTest(scene, screenPoint, {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
}

Component* pointerHandlerOf(Node* hit) { return handlerOf(hit); }

bool pressTakenByUi() { return PointerDispatch::instance().pressTakenByUi(); }
bool releaseTakenByUi() { return PointerDispatch::instance().releaseTakenByUi(); }

InputField* keyboardFocus() { return focusedField.get(); }

// The reference changes before the previous field is told. Its endEdit then sees that it no longer
// has the focus and does not clear the new field's.
void setKeyboardFocus(InputField* field) {
    InputField* previous = focusedField.get();
    focusedField = refTo(field);
    if (previous && previous != field) previous->endEdit();
}

void resetEventSystem() {
    focusedField = {};
    PointerDispatch::instance() = PointerDispatch{};
}

} // namespace engine::ui
