// Presses and releases of the pointer on boxes in the world, through the main camera, with
// the UI on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/runtime/Frame.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "test_ui_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::world::BoxCollider;
using engine::world::Camera;
using Lines = std::vector<std::string>;

namespace {

// All the logs of a test write into the one list they are given, so the order of events across
// different nodes can be compared too. The list has to outlive the frames that run.
struct PointerLog : engine::Behaviour {
    explicit PointerLog(Lines& lines) : journal(&lines) {}
    void onPointerDown() override { journal->push_back(node().name + " down"); }
    void onPointerUp() override { journal->push_back(node().name + " up"); }
    Lines* journal;
};

// Around the origin "near" spans -2 to 2 and "far" -5 to 5, so a point at (0, 0) lies on both and
// one at (4, 0) only on "far".
struct WorldPointerTest : ::testing::Test {
    WorldPointerTest() {
        Node& cameraNode = scene.createNode("Main Camera");
        cameraNode.tag = Camera::kMainTag;
        camera = &cameraNode.addComponent<Camera>();
        clickable("near", {0, 0, 1}, {4, 4});
        clickable("far", {0, 0, 5}, {10, 10});
        // Without the scale this box would end at x = 9, so the presses at 9.5 hit it only if the
        // node's scale counts.
        clickable("scaled", {8, 0, 2}, {2, 2}).localScale = {2, 2, 0};  // 6 ... 10 wide
        clickable("behind", {-8, 0, -1}, {2, 2});
        clickable("off", {0, 8, 1}, {2, 2}).getComponent<BoxCollider>()->setEnabled(false);
        engine::runFrame(scene, in);  // the logs start
    }

    Node& clickable(const std::string& name, Vec3 at, Vec2 size) {
        Node& node = scene.createNode(name);
        node.localPosition = at;
        node.addComponent<BoxCollider>(size, true);
        node.addComponent<PointerLog>(journal);
        return node;
    }

    // Uses the camera's position at the time of the call, so a test that moves the camera can go
    // on giving world points.
    Vec2 screenOf(Vec2 world) const { return camera->worldToScreen({world.x, world.y, 0}, ui_test::kScreen); }

    // The press and the release each get a frame of their own. Clearing the journal first lets one
    // test call this repeatedly and see only the latest pair of events.
    Lines pressAndRelease(Vec2 pressAt, Vec2 releaseAt) {
        journal.clear();
        in.pointerPress(screenOf(pressAt));
        engine::runFrame(scene, in);
        in.pointerRelease(screenOf(releaseAt));
        engine::runFrame(scene, in);
        return journal;
    }

    Scene scene;
    engine::Input in;
    Camera* camera = nullptr;
    Lines journal;
};

// A release goes to the box under the pointer at that moment, whichever box took the press, and
// even if none did.
TEST_F(WorldPointerTest, TheBoxUnderThePointerNearestToTheCameraHearsIt) {
    struct Case {
        const char* what;
        Vec2 press, release;
        Lines heard;
    };
    const Case cases[] = {
        {"on the nearer of two", {0, 0}, {1, 1}, {"near down", "near up"}},
        {"on the farther one alone", {4, 0}, {4, 0}, {"far down", "far up"}},
        {"on a scaled box", {9.5f, 0}, {9.5f, 0}, {"scaled down", "scaled up"}},
        {"behind the camera", {-8, 0}, {-8, 0}, {}},
        {"on a switched-off box", {0, 8}, {0, 8}, {}},
        {"on nothing", {0, -15}, {0, -15}, {}},
        {"pressed on one, released on another", {0, 0}, {9.5f, 0}, {"near down", "scaled up"}},
        {"pressed on nothing, released on a box", {0, -15}, {0, 0}, {"near up"}},
    };
    for (const Case& c : cases) EXPECT_EQ(pressAndRelease(c.press, c.release), c.heard) << c.what;
}

// With the camera at x = 100, the point (100, 0) falls on the middle of the screen. Were the
// camera's move ignored, that same pixel would hit "near" at the origin.
TEST_F(WorldPointerTest, WorldPointsFollowTheCamera) {
    camera->node().localPosition = {100, 0, 0};
    clickable("away", {100, 0, 1}, {1, 1});
    engine::runFrame(scene, in);
    EXPECT_EQ(pressAndRelease({100, 0}, {100, 0}), (Lines{"away down", "away up"}));
}

// What falls on the UI is the UI's, and so is the release of a press that did.
TEST_F(WorldPointerTest, TheUiOnTopTakesWhatFallsOnIt) {
    Node& layer = ui_test::layerNode(scene, "Layer");
    ui_test::imageNode(scene, "panel", layer, {0, 0}, {40, 40});  // over the middle of "near"
    EXPECT_EQ(pressAndRelease({0, 0}, {0, 0}), Lines{});
    EXPECT_EQ(pressAndRelease({0, 0}, {4, 0}), Lines{});
    EXPECT_EQ(pressAndRelease({4, 0}, {0, 0}), Lines{"far down"});
    // The point (1.5, 1.5) is clear of the panel yet within the 2 units that "near" reaches, so
    // the world hears this release.
    EXPECT_EQ(pressAndRelease({4, 0}, {1.5f, 1.5f}), (Lines{"far down", "near up"}));  // beside the panel
}

// No frame runs between the two inputs, so a single frame has to deliver both, the press first.
TEST_F(WorldPointerTest, APressAndReleaseInOneFrameReachBoth) {
    in.pointerPress(screenOf({0, 0}));
    in.pointerRelease(screenOf({0, 0}));
    engine::runFrame(scene, in);
    EXPECT_EQ(journal, (Lines{"near down", "near up"}));
}

} // namespace
