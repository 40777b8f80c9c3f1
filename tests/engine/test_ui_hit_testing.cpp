/*
 * Builds small scenes and asks the UI hit test which node lies under a point; the answer should be
 * the target drawn on top there. Positions, sizes and test points share layer coordinates with the
 * origin in the middle, and hitAt turns such a point into a screen point before the call. No frame
 * runs between changing a node and asking again: activity, flags, rotation and scale count as they
 * stand at the call.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "test_ui_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using namespace ui_test;

namespace {

Node* hitAt(const Scene& scene, Vec2 layerPoint) { return engine::ui::hitTest(scene, screenAt(layerPoint), kScreen); }

TEST(HitTest, TopmostTargetInDrawingOrderWins) {
    Scene scene;
    Node& layer = layerNode(scene, "Layer");
    // Back reaches 200 each way from the middle, child 50, and later covers x from 100 to 200. So
    // (150, 0) lies in back and later, and (-150, 150) in back alone.
    Node& back = imageNode(scene, "back", layer, {0, 0}, {400, 400});
    Node& child = imageNode(scene, "child", back, {0, 0}, {100, 100});
    Node& later = imageNode(scene, "later", layer, {150, 0}, {100, 100});
    EXPECT_EQ(hitAt(scene, {0, 0}), &child) << "a child draws over its parent";
    EXPECT_EQ(hitAt(scene, {150, 0}), &later) << "a later sibling draws over an earlier one and its children";
    EXPECT_EQ(hitAt(scene, {-150, 150}), &back);
    EXPECT_EQ(hitAt(scene, {0, 300}), nullptr) << "outside everything";
}

// Stands for anything drawn by the camera rather than the layer.
struct InTheWorld : engine::Component {
    bool belongsToWorld() const override { return true; }
};

TEST(HitTest, AWorldNodeAndAllBelowItAreTheCamerasNotTheLayers) {
    Scene scene;
    Node& layer = layerNode(scene, "Layer");
    Node& back = imageNode(scene, "back", layer, {0, 0}, {400, 400});
    Node& ghost = scene.createNode("ghost", &layer);
    ghost.addComponent<InTheWorld>();
    // The component sits on ghost, not on bar. Bar covers (0, 0) and comes after back, so it would
    // be the answer if its ancestors were not looked at.
    imageNode(scene, "bar", ghost, {0, 0}, {100, 100});
    EXPECT_EQ(hitAt(scene, {0, 0}), &back) << "the image under a world node is not on the layer";
}

TEST(HitTest, InactiveNodesAndNonTargetsAreSkipped) {
    Scene scene;
    Node& layer = layerNode(scene, "Layer");
    Node& back = imageNode(scene, "back", layer, {0, 0}, {400, 400});
    // Hidden, underInactive, decoration and label all come after back and cover the middle, so one
    // counted by mistake would be returned instead. UnderInactive is active itself and drops out
    // through its parent.
    Node& hidden = imageNode(scene, "hidden", layer, {0, 0}, {100, 100});
    Node& branch = scene.createNode("branch", &layer);
    imageNode(scene, "underInactive", branch, {0, 0}, {100, 100});
    Node& decoration = imageNode(scene, "decoration", layer, {0, 0}, {100, 100});
    Node& label = scene.createNode("label", &layer);
    label.size = {100, 100};
    label.addComponent<engine::ui::Text>();
    hidden.setActive(false);
    branch.setActive(false);
    decoration.getComponent<engine::ui::Image>()->raycastTarget = false;
    EXPECT_EQ(hitAt(scene, {0, 0}), &back) << "texts are no targets unless they say so";
    label.getComponent<engine::ui::Text>()->raycastTarget = true;
    EXPECT_EQ(hitAt(scene, {0, 0}), &label);
    // An invisible image still catches the pointer, as a backdrop must.
    label.getComponent<engine::ui::Text>()->raycastTarget = false;
    decoration.getComponent<engine::ui::Image>()->raycastTarget = true;
    decoration.getComponent<engine::ui::Image>()->color.a = 0;
    EXPECT_EQ(hitAt(scene, {0, 0}), &decoration);
}

TEST(HitTest, MasksCutOffWhatLiesOutsideThem) {
    Scene scene;
    Node& layer = layerNode(scene, "Layer");
    Node& back = imageNode(scene, "back", layer, {0, 0}, {800, 800});
    Node& window = scene.createNode("window", &layer);
    window.size = {200, 200};
    window.addComponent<engine::ui::Mask>();
    // Content spans y from -200 to 400 while the window ends at 100, so (0, 250) is in the picture
    // but past the mask.
    Node& content = imageNode(scene, "content", window, {0, 100}, {200, 600});
    Node& deep = imageNode(scene, "deep", content, {0, 0}, {50, 50});
    EXPECT_EQ(hitAt(scene, {0, 50}), &content);
    EXPECT_EQ(hitAt(scene, {0, 250}), &back) << "the content sticks out of the mask: not hit there";
    deep.localPosition = {0, 200, 0};  // (0, 300) in the layer: outside the mask
    EXPECT_EQ(hitAt(scene, {0, 300}), &back) << "a mask clips every descendant, not only its children";
    // On the turned axes (95, 95) lies 134 out along one of them, past the half width of 100,
    // while (0, 130) lies about 92 along both and stays inside.
    window.localRotation = 45;
    EXPECT_EQ(hitAt(scene, {95, 95}), &back) << "a turned mask clips by its turned rectangle";
    EXPECT_EQ(hitAt(scene, {0, 130}), &content);
}

TEST(HitTest, LayersBySortOrderThenCreation) {
    Scene scene;
    Node& top = layerNode(scene, "Top", 10);
    Node& first = layerNode(scene, "First");
    Node& second = layerNode(scene, "Second");
    Node& onTop = imageNode(scene, "onTop", top, {0, 0}, {100, 100});
    imageNode(scene, "inFirst", first, {0, 0}, {300, 300});
    Node& inSecond = imageNode(scene, "inSecond", second, {0, 0}, {300, 300});
    EXPECT_EQ(hitAt(scene, {0, 0}), &onTop) << "a higher sort order is on top though made first";
    // Past onTop's half width of 50 but within the 150 of both lower images, so only the two
    // layers of equal order compete.
    EXPECT_EQ(hitAt(scene, {120, 0}), &inSecond) << "same sort order: the later layer is on top";
    second.setActive(false);
    EXPECT_EQ(hitAt(scene, {120, 0})->name, "inFirst");
}

TEST(HitTest, TurnedScaledAndSquareLayers) {
    Scene scene;
    Node& layer = layerNode(scene, "Layer");
    layer.getComponent<engine::ui::UILayer>()->setSize({540, 540});
    Node& bar = imageNode(scene, "bar", layer, {0, 0}, {200, 20});
    // Turned by 90 degrees, the bar reaches 100 up and down but only 10 sideways.
    bar.localRotation = 90;
    EXPECT_EQ(hitAt(scene, {0, 90}), &bar) << "a bar turned upright";
    EXPECT_EQ(hitAt(scene, {90, 0}), nullptr);
    bar.localRotation = 0;
    // A negative scale must still leave an area to hit: the half width becomes 100 times 2, so 190
    // is inside.
    bar.localScale = {-2, 1, 1};
    EXPECT_EQ(hitAt(scene, {190, 0}), &bar) << "mirrored and stretched";
    EXPECT_EQ(layer.size, (Vec2{540, 540})) << "a fixed layer keeps its size";
}

} // namespace
