// Which world sprites and texts the camera draws, and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawList.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::world::Camera;
using engine::world::WorldItem;
using engine::world::WorldSprite;

namespace {

// 540 x 960 pixels show 21.9375 x 39 world units round the camera.
constexpr Vec2 kScreen{540, 960};

// Each test gets a scene of its own with the tagged camera at the origin. Tests fill it through
// sprite(), and drawn() collects the scene anew on each call, so nodes can be moved, scaled or
// turned between two calls and the resulting names compared.
class DrawList : public testing::Test {
protected:
    DrawList() {
        cameraNode_.tag = Camera::kMainTag;
        camera_ = &cameraNode_.addComponent<Camera>();
    }

    // The position is local to the parent, so depths add up for nested sprites. Nodes made under
    // the same parent keep the order of these calls, which breaks ties between equal sorting keys.
    // The component is returned, and its node() gives access to the transform.
    WorldSprite& sprite(const std::string& name, Vec3 position, int order = 0, Node* parent = nullptr) {
        Node& node = scene_.createNode(name, parent);
        node.localPosition = position;
        auto& s = node.addComponent<WorldSprite>();
        s.sortingOrder = order;
        return s;
    }

    // Every item is a 1 x 1 unit square.
    std::vector<std::string> drawn() {
        std::vector<WorldItem> items;
        // The callback supplies the bounds in the node's own units. The rect is centred on the
        // node: the edge cases below count on a square at x = 11.4 reaching back to 10.9.
        engine::world::collectWorld(scene_, *camera_, kScreen, [](const WorldItem&) { return Rect{{0, 0}, {1, 1}}; },
                                    items);
        std::vector<std::string> names;
        for (const WorldItem& item : items) names.push_back(item.node->name);
        return names;
    }

    // Must stay declared before cameraNode_, whose initializer already creates a node in this
    // scene. Members are initialized in the order they are declared.
    Scene scene_;
    Node& cameraNode_ = scene_.createNode("Main Camera");
    Camera* camera_ = nullptr;
};

using Names = std::vector<std::string>;

// The sorting order outweighs depth: the heroine at depth 1 still comes before the coins at 21,
// because -90 is below 0. Depth decides only among equals, as with the ghosts at -350, where 3
// goes before 2. The coins tie on both and keep the order in which they were made.
TEST_F(DrawList, LowerSortingOrderFirstThenFartherFirstThenSceneOrder) {
    sprite("heroine", {0, 0, 1}, -90);
    sprite("near ghost", {1, 0, 2}, -350);
    sprite("far ghost", {2, 0, 3}, -350);
    sprite("grass", {0, 0, 25}, -500);
    sprite("coin A", {0, 1, 21});
    sprite("coin B", {0, 2, 21});
    sprite("knife", {0, 3, 3});
    EXPECT_EQ(drawn(), (Names{"grass", "far ghost", "near ghost", "heroine", "coin A", "coin B", "knife"}));
}

// Forty equal keys: more than a sort keeps in order by chance.
TEST_F(DrawList, EqualKeysKeepSceneOrderParentsBeforeChildren) {
    WorldSprite& moved = sprite("moved", {0, 0, 3});
    Node& holder = scene_.createNode("holder");
    for (int i = 0; i < 40; ++i) sprite("s" + std::to_string(i), {0, 0, 3}, 0, &holder);
    moved.node().setParent(&holder, false);  // made first, now the holder's last child
    WorldSprite& parent = sprite("parent", {0, 0, 3});
    // Depth 0 under a parent at 3 gives 3 again, so the child ties with its parent and only the
    // place in the tree puts it second.
    sprite("child", {0, 0, 0}, 0, &parent.node());
    Names expected;
    for (int i = 0; i < 40; ++i) expected.push_back("s" + std::to_string(i));
    expected.insert(expected.end(), {"moved", "parent", "child"});
    EXPECT_EQ(drawn(), expected);
}

// Depths here are 2.5 for the row, 2 for the enemy and 0.5 for the view, drawn from the farthest
// to the nearest. Moving the camera leaves its children's distances to it unchanged, so they stay
// in sight wherever it goes.
TEST_F(DrawList, DepthsAddUpDownTheTreeAndTheCameraCarriesItsChildren) {
    WorldSprite& view = sprite("view", {0, 0, 0.5f}, 0, &cameraNode_);
    sprite("row", {0, 0, 2}, 0, &view.node());  // 2.5 from the camera
    sprite("enemy", {0, 0, 2});
    cameraNode_.localPosition = {500, 500, 0};
    EXPECT_EQ(drawn(), (Names{"row", "view"})) << "the enemy stays behind at the origin, out of view";
    cameraNode_.localPosition = {0, 0, 0};
    EXPECT_EQ(drawn(), (Names{"row", "enemy", "view"}));
}

struct CullCase {
    const char* what;
    Vec3 position;
    bool seen;
};

// Half the square's width decides the edge cases: 11.4 - 0.5 = 10.9 is still inside 10.96875,
// while 11.5 - 0.5 = 11 is not. Likewise 19.9 - 0.5 = 19.4 is inside 19.5, and -20.01 + 0.5 =
// -19.51 is just outside.
class DrawListCulling : public DrawList, public testing::WithParamInterface<CullCase> {};

// The view reaches 10.96875 units left and right and 19.5 up and down; a unit square is
// seen while any part of it is inside.
INSTANTIATE_TEST_SUITE_P(
    Edges, DrawListCulling,
    testing::Values(CullCase{"in the middle", {0, 0, 5}, true},
                    CullCase{"overlapping the right edge", {11.4f, 0, 5}, true},
                    CullCase{"just past the right edge", {11.5f, 0, 5}, false},
                    CullCase{"overlapping the top edge", {0, 19.9f, 5}, true},
                    CullCase{"just past the bottom edge", {0, -20.01f, 5}, false},
                    CullCase{"at the camera's own depth", {0, 0, 0}, true},
                    CullCase{"behind the camera", {0, 0, -0.1f}, false},
                    CullCase{"beyond the far depth", {0, 0, 1000.5f}, false}));

// The probe is the only sprite in the scene, so the size of the list alone tells whether it was
// seen.
TEST_P(DrawListCulling, OnlyWhatTheCameraSees) {
    sprite("probe", GetParam().position);
    EXPECT_EQ(drawn().size(), GetParam().seen ? 1u : 0u) << GetParam().what;
}

TEST_F(DrawList, ScaleAndTurnWidenTheBoundsThatAreTested) {
    Node& big = sprite("big", {14, 0, 5}).node();
    // Unscaled, the square starts at 14 - 0.5 = 13.5, past the edge at 10.96875. This check shows
    // that the later sightings come from the scale and the turn.
    EXPECT_TRUE(drawn().empty());
    big.localScale = {7, 1, 1};  // reaches back to x = 10.5
    EXPECT_EQ(drawn(), (Names{"big"}));
    big.localScale = {1, 7, 1};
    big.localRotation = 90;      // the long side now lies across
    EXPECT_EQ(drawn(), (Names{"big"}));
}

// All the sprites stand in full view at depth 5, so nothing but the switch under test can keep
// them out of the list.
TEST_F(DrawList, InactiveNodesDisabledComponentsAndEmptyBoundsDrawNothing) {
    sprite("off", {0, 0, 5}).node().setActive(false);
    sprite("no picture", {0, 0, 5});
    Node& hidden = scene_.createNode("hidden parent");
    hidden.setActive(false);
    sprite("child of hidden", {0, 0, 5}, 0, &hidden);
    sprite("disabled", {0, 0, 5}).setEnabled(false);
    // Calls collectWorld directly because drawn() gives bounds to every item, and one sprite here
    // needs to have none.
    std::vector<WorldItem> items;
    engine::world::collectWorld(scene_, *camera_, kScreen,
                                [](const WorldItem& item) -> std::optional<Rect> {
                                    if (item.node->name == "no picture") return std::nullopt;
                                    return Rect{{0, 0}, {1, 1}};
                                },
                                items);
    EXPECT_TRUE(items.empty());
}

// All three share depth 0.5, which leaves the sorting order to decide. The title keeps the order a
// WorldText starts with, and that has to be above -54 for it to come last.
TEST_F(DrawList, TextsAreSortedAmongTheSprites) {
    sprite("background", {0, 0, 0.5f}, -55);
    Node& title = scene_.createNode("title");
    title.localPosition = {0, 3, 0.5f};
    title.addComponent<engine::world::WorldText>();
    sprite("row", {0, 0, 0.5f}, -54);
    EXPECT_EQ(drawn(), (Names{"background", "row", "title"}));
}

TEST_F(DrawList, ViewSpaceIsScreenPixelsFromTheCentre) {
    sprite("probe", {2, -1, 5});
    cameraNode_.localPosition = {1, 1, 0};
    std::vector<WorldItem> items;
    engine::world::collectWorld(scene_, *camera_, kScreen, [](const WorldItem&) { return Rect{{0, 0}, {1, 1}}; },
                                items);
    ASSERT_EQ(items.size(), 1u);
    // Pixels per world unit, about 24.6. The sprite at (2, -1) seen from a camera at (1, 1) is off
    // by (1, -2), hence k and -2k, with y still pointing up.
    const float k = 960.0f / 39;
    const Vec2 centre = items[0].toView.apply({0, 0});
    EXPECT_NEAR(centre.x, k, 1e-3);
    EXPECT_NEAR(centre.y, -2 * k, 1e-3);
    EXPECT_FLOAT_EQ(items[0].depth, 5);
}

} // namespace
