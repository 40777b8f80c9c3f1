/*
 * Drives a ScrollView through whole frames with simulated pointer input and checks where its
 * content ends up, whether the button under the pointer still clicks, and what the pointer can
 * hit. The tests share no state: each builds its own ListScreen, whose constructor runs one frame
 * so that the view has started before any press. Every pointer helper call runs one frame, so the
 * number of moves also sets how many frames a drag lasts. The content's local y is the measured
 * result, and a larger y means scrolled nearer the bottom.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "test_ui_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;
using namespace ui_test;

namespace {

// A 400 x 400 view over a 400 x 1000 content, shown from its top: the content's local y
// runs from -300 (top shown) to 300 (bottom shown).
struct ListScreen {
    Scene scene;
    engine::Input in;
    ScrollView* view = nullptr;
    Node* content = nullptr;
    Node* item = nullptr;
    int clicks = 0;

    ListScreen() {
        Node& layer = layerNode(scene, "Layer");
        Node& viewNode = scene.createNode("ScrollView", &layer);
        viewNode.size = {400, 400};
        view = &viewNode.addComponent<ScrollView>();
        // Positions are centres: at y -300 the content's top edge is at -300 + 500 = 200, level
        // with the view's own top edge.
        content = &imageNode(scene, "Content", viewNode, {0, -300}, {400, 1000});
        view->setContent(*content);
        item = &imageNode(scene, "item", *content, {0, 400}, {200, 100});  // at layer (0, 100)
        // The handler captures this, so a ListScreen has to stay where it was built.
        item->addComponent<Button>().onClick.add([this] { ++clicks; });
        engine::runFrame(scene, in);  // the view starts
    }
    float y() const { return content->localPosition.y; }
};

TEST(ScrollDrag, MovesTheContentAndCancelsTheClickUnderIt) {
    ListScreen s;
    pressAt(s.scene, s.in, {0, 100});
    moveTo(s.scene, s.in, {0, 104});  // within the threshold: still a click
    EXPECT_TRUE(s.item->getComponent<Button>()->isPressed());
    moveTo(s.scene, s.in, {0, 180});
    EXPECT_FALSE(s.item->getComponent<Button>()->isPressed()) << "the drag took the pointer";
    // The whole 80 from the press at 100 counts, the 4 inside the threshold included: -300 + 80 =
    // -220.
    EXPECT_FLOAT_EQ(s.y(), -220) << "the content follows the pointer from where it was pressed";
    releaseAt(s.scene, s.in, {0, 180});
    EXPECT_EQ(s.clicks, 0);
}

TEST(ScrollDrag, ASmallWobbleStillClicks) {
    ListScreen s;
    pressAt(s.scene, s.in, {0, 100});
    moveTo(s.scene, s.in, {3, 105});
    releaseAt(s.scene, s.in, {3, 105});
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FLOAT_EQ(s.y(), -300);
}

TEST(ScrollDrag, ClampsToTheContentAndReportsTheNormalizedPosition) {
    ListScreen s;
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);
    pressAt(s.scene, s.in, {0, 0});
    moveTo(s.scene, s.in, {0, -150});
    EXPECT_FLOAT_EQ(s.y(), -300) << "the top cannot be pulled below the view's top";
    moveTo(s.scene, s.in, {0, 150});
    // The offset is measured from the press at 0, so the pull past the top leaves nothing to make
    // up: -300 + 190 = -110. Adding up clamped steps would give -300 + 300 + 40 = 40.
    moveTo(s.scene, s.in, {0, 190});
    EXPECT_FLOAT_EQ(s.y(), -110);
    moveTo(s.scene, s.in, {0, 190 + 900});
    EXPECT_FLOAT_EQ(s.y(), 300) << "nor the bottom above the view's bottom";
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 0);
    releaseAt(s.scene, s.in, {0, 190 + 900});
    s.view->setVerticalNormalizedPosition(0.25f);
    // 1 is the top and 0 the bottom, so 0.25 gives 300 - 0.25 x 600 = 150; the 2 set next is cut
    // to 1.
    EXPECT_FLOAT_EQ(s.y(), 150);
    s.view->setVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(s.y(), -300);
}

TEST(ScrollInertia, KeepsGoingAfterAFlickThenSlowsToAStop) {
    ListScreen s;
    pressAt(s.scene, s.in, {0, -100});
    for (int i = 1; i <= 4; ++i) moveTo(s.scene, s.in, {0, -100 + 30.0f * static_cast<float>(i)});
    releaseAt(s.scene, s.in, {0, 20});
    const float atRelease = s.y();
    EXPECT_GT(s.view->velocity(), 0);
    engine::runFrame(s.scene, s.in);
    const float afterOne = s.y();
    EXPECT_GT(afterOne, atRelease) << "still moving";
    // The limit of 600 frames turns a view that never stops into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && s.view->velocity() != 0; ++i) engine::runFrame(s.scene, s.in);
    EXPECT_EQ(s.view->velocity(), 0) << "it comes to rest";
    EXPECT_LE(s.y(), 300);
    const float rest = s.y();
    engine::runFrame(s.scene, s.in);
    EXPECT_FLOAT_EQ(s.y(), rest);
}

TEST(ScrollInertia, OffStopsAtTheRelease) {
    ListScreen s;
    s.view->inertia = false;
    pressAt(s.scene, s.in, {0, -100});
    moveTo(s.scene, s.in, {0, -40});
    releaseAt(s.scene, s.in, {0, 20});
    // Read after the release frame, so that any movement made by the release itself is already
    // included.
    const float atRelease = s.y();
    engine::runFrame(s.scene, s.in);
    EXPECT_FLOAT_EQ(s.y(), atRelease);
}

TEST(ScrollMask, TheViewClipsItsContentForThePointer) {
    ListScreen s;
    Node& below = imageNode(s.scene, "below", *s.content, {0, 0}, {400, 100});  // at layer (0, -300)
    below.addComponent<Button>();
    // The view spans y -200 to 200. At -190 only the content is under the pointer, as "below"
    // covers -350 to -250; at -300 both are there, but outside the view.
    EXPECT_EQ(engine::ui::hitTest(s.scene, screenAt({0, -190}), kScreen), s.content);
    EXPECT_EQ(engine::ui::hitTest(s.scene, screenAt({0, -300}), kScreen), nullptr) << "outside the view";
}

} // namespace
