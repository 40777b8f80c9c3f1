/*
 * Moves the content node up and down by drag, by inertia or to a given position. Each move goes
 * through moveContentTo, which clamps it between lowestY and highestY and drops the speed at
 * either end. beginDrag fixes the grab offset, drag moves the content and measures its speed, and
 * after endDrag update carries it on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {
constexpr float kFrameSeconds = 1.0f / static_cast<float>(Scene::kFramesPerSecond);
constexpr float kStopSpeed = 1;  // layer units per second
} // namespace

void ScrollView::setContent(Node& content) { content_ = content.ref(); }

// Needs a content. A viewport 100 high with a content of 300 gives -100 here and 100 in highestY.
float ScrollView::lowestY() const {
    const Node* c = content_.get();
    return (node().size.y - c->size.y) / 2;
}

float ScrollView::highestY() const {
    const Node* c = content_.get();
    // For a content of 60 in a viewport of 100 the second value is -20, below lowestY's 20; the
    // max leaves 20 as the only place.
    return std::max(lowestY(), (c->size.y - node().size.y) / 2);
}

float ScrollView::verticalNormalizedPosition() const {
    const Node* c = content_.get();
    if (!c) return 0;
    const float span = highestY() - lowestY();
    if (span <= 0) return 1;
    return std::clamp((highestY() - c->localPosition.y) / span, 0.0f, 1.0f);
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    if (!content_) return;
    velocity_ = 0;
    const float p = std::clamp(position, 0.0f, 1.0f);
    moveContentTo(highestY() - p * (highestY() - lowestY()));
}

void ScrollView::moveContentTo(float y) {
    Node* c = content_.get();
    const float clamped = std::clamp(y, lowestY(), highestY());
    if (clamped != y) velocity_ = 0;
    c->localPosition.y = clamped;
}

float ScrollView::localY(Vec2 layerPoint) const {
    return layerTransform(node()).inverse().apply(layerPoint).y;
}

void ScrollView::beginDrag(Vec2 layerPoint) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = 0;
    grabY_ = localY(layerPoint) - content_->localPosition.y;
}

void ScrollView::drag(Vec2 layerPoint) {
    if (!dragging_ || !content_) return;
    const float before = content_->localPosition.y;
    moveContentTo(localY(layerPoint) - grabY_);
    // Smoothed so that the speed at the release is that of the last few frames.
    const float frameSpeed = (content_->localPosition.y - before) / kFrameSeconds;
    // Goes half the way to the latest speed: from 0, a steady 400 reads 200, then 300, then 350.
    velocity_ += (frameSpeed - velocity_) * 0.5f;
}

void ScrollView::endDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void ScrollView::update() {
    if (!content_ || dragging_) return;
    if (velocity_ == 0) {
        // Clamped even at rest, as the content or the viewport may have changed size.
        moveContentTo(content_->localPosition.y);
        return;
    }
    // The rate is for a whole second, so each frame takes the power that multiplies up to it over
    // a second's frames.
    velocity_ *= std::pow(decelerationRate, kFrameSeconds);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    moveContentTo(content_->localPosition.y + velocity_ * kFrameSeconds);
}

} // namespace engine::ui
