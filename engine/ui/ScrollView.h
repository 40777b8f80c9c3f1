#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// A vertical scroll view. Its node is the viewport: it masks what is under it and catches
// the pointer. The content node (a child of the view's node) is moved up and down by
// dragging, keeps moving after a release and slows down by decelerationRate per second,
// and never leaves the viewport uncovered: its top stays at or above the viewport's top and its bottom at or
// below the viewport's bottom (a content shorter than the viewport sits at the top).
// A drag that goes further than dragThreshold takes the pointer from the button under it,
// which then gets no click.
class ScrollView : public Behaviour {
public:
    void setContent(Node& content);
    Node* content() const { return content_.get(); }

    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float dragThreshold = 10;          // screen pixels

    // 0 at the bottom of the content, 1 at its top.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void update() override;

    // Pointer side, driven by the event system. Points are in the layer's units.
    void beginDrag(Vec2 layerPoint);
    void drag(Vec2 layerPoint);
    void endDrag();

private:
    // The range of the content's local y: from showing its top to showing its bottom.
    float lowestY() const;
    float highestY() const;
    float localY(Vec2 layerPoint) const;
    void moveContentTo(float y);

    Ref<Node> content_;
    float velocity_ = 0;   // layer units per second, along the content's y
    bool dragging_ = false;
    float grabY_ = 0;      // pointer y (viewport space) minus content y at the last drag
};

} // namespace engine::ui
