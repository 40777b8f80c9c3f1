/*
 * Checks how an orthographic camera maps world points to screen pixels and back, which area and
 * depths it sees, and how the main camera is picked. One scale serves both axes: the screen's
 * height in pixels divided by twice the half-height in world units, applied around the position of
 * the camera's node. Pixel (0, 0) is the bottom-left corner and y grows upward. Positions are read
 * straight after a node changes, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::world::Camera;

namespace {

constexpr Vec2 kScreen{540, 960};

// Each call adds a further camera with the main tag, which lets a test hold two candidates at
// once.
Camera& mainCamera(Scene& scene, Vec3 position) {
    Node& node = scene.createNode("Main Camera");
    node.tag = Camera::kMainTag;
    node.localPosition = position;
    return node.addComponent<Camera>();
}

struct MappingCase {
    const char* what;
    Vec3 camera;
    Vec3 world;
    Vec2 screen;
};

class CameraMapping : public testing::TestWithParam<MappingCase> {};

// 960 pixels show 39 world units: 24.615... pixels per unit.
constexpr float k = 960.0f / 39.0f;

// The left edge lies 270 / k = 10.97 units from the centre. For the moved camera only the
// difference counts: x 11 - 10 = 1 unit, so 270 + k = 294.6 pixels.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraMapping,
    testing::Values(MappingCase{"the camera's point is the screen's centre", {0, 0, 0}, {0, 0, 5}, {270, 480}},
                    MappingCase{"the top edge is half-height above", {0, 0, 0}, {0, 19.5f, 5}, {270, 960}},
                    MappingCase{"the bottom-left corner", {0, 0, 0}, {-270 / k, -19.5f, 5}, {0, 0}},
                    MappingCase{"a moved camera carries the view", {10, -4, 0}, {11, -4, 2}, {270 + k, 480}},
                    MappingCase{"depth does not move an orthographic point", {3, 3, 0}, {3, 4, 900}, {270, 480 + k}}));

TEST_P(CameraMapping, WorldToScreenAndBack) {
    const MappingCase& c = GetParam();
    Scene scene;
    const Camera& camera = mainCamera(scene, c.camera);
    const Vec2 screen = camera.worldToScreen(c.world, kScreen);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.what;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.what;
    // A screen point carries no depth, so the caller supplies it, as a distance from the camera
    // and not as a world z.
    const Vec3 back = camera.screenToWorld(c.screen, kScreen, c.world.z - c.camera.z);
    EXPECT_NEAR(back.x, c.world.x, 1e-4) << c.what;
    EXPECT_NEAR(back.y, c.world.y, 1e-4) << c.what;
    EXPECT_FLOAT_EQ(back.z, c.world.z) << c.what;
}

TEST(Camera, ViewFollowsTheScreenShapeAndTheHalfHeight) {
    Scene scene;
    Camera& camera = mainCamera(scene, {5, 6, 0});
    const engine::Rect tall = camera.view(kScreen);
    EXPECT_FLOAT_EQ(tall.centre.x, 5);
    EXPECT_FLOAT_EQ(tall.centre.y, 6);
    EXPECT_FLOAT_EQ(tall.size.y, 39);
    EXPECT_FLOAT_EQ(tall.size.x, 39 * 540.0f / 960.0f);
    camera.orthographicHalfHeight = 10;
    // The height is 2 x 10 = 20 and the width follows the screen's shape: 20 x 1000 / 500 = 40.
    const engine::Rect wide = camera.view({1000, 500});
    EXPECT_FLOAT_EQ(wide.size.y, 20);
    EXPECT_FLOAT_EQ(wide.size.x, 40);
}

TEST(Camera, ChildrenOfTheCameraMoveWithIt) {
    Scene scene;
    Camera& camera = mainCamera(scene, {0, 0, 0});
    Node& heroine = scene.createNode("heroine", &camera.node());
    heroine.localPosition = {0, 0, 1};
    // Moved after the child was placed: the heroine's world position becomes (40, -7, 1), still
    // straight ahead of the camera.
    camera.node().localPosition = {40, -7, 0};
    EXPECT_EQ(camera.worldToScreen(heroine.worldPosition(), kScreen), (Vec2{270, 480}));
    EXPECT_FLOAT_EQ(heroine.worldPosition().z, 1);
}

TEST(Camera, SeesFromItsOwnDepthToTheFarDepth) {
    Scene scene;
    Camera& camera = mainCamera(scene, {0, 0, -2});
    EXPECT_TRUE(camera.seesDepth(-2)) << "at the camera's depth";
    EXPECT_TRUE(camera.seesDepth(23));
    EXPECT_FALSE(camera.seesDepth(-2.01f)) << "behind the camera";
    // From the camera at -2 this point is 1000.5 away, past the far depth, while 23 is only 25
    // away.
    EXPECT_FALSE(camera.seesDepth(998.5f));
}

TEST(Camera, TheMainCameraIsTheTaggedActiveOne) {
    Scene scene;
    Node& untagged = scene.createNode("other");
    untagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), nullptr) << "a camera without the tag is not the main one";
    Node& tagOnly = scene.createNode("tag only");
    tagOnly.tag = Camera::kMainTag;
    EXPECT_EQ(Camera::main(scene), nullptr) << "the tag without a camera";
    Camera& sleeping = mainCamera(scene, {});
    // The sleeping camera was added first, so a search that took the first tagged camera would
    // return the wrong one. An inactive node and, further down, a disabled component each rule a
    // camera out.
    sleeping.node().setActive(false);
    Camera& awake = mainCamera(scene, {});
    EXPECT_EQ(Camera::main(scene), &awake);
    awake.setEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

} // namespace
