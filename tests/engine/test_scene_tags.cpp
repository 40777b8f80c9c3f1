// Tags are plain strings; finding by tag sees only nodes active in the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using engine::Node;
using engine::Scene;

TEST(SceneTags, FindWithTagGivesTheFirstActiveNodeInSceneOrder) {
    Scene scene;
    Node& hidden = scene.createNode("hidden");
    hidden.setActive(false);
    // This node is active itself, but its parent is not, so it is passed over although it was
    // created before the others with the tag.
    scene.createNode("underHidden", &hidden).tag = "enemies";
    Node& parent = scene.createNode("parent");
    scene.createNode("first", &parent).tag = "enemies";
    scene.createNode("second").tag = "enemies";
    scene.createNode("coin").tag = "coins";

    ASSERT_NE(scene.findWithTag("enemies"), nullptr);
    EXPECT_EQ(scene.findWithTag("enemies")->name, "first");
    EXPECT_EQ(scene.findAllWithTag("enemies").size(), 2u);
    EXPECT_EQ(scene.findWithTag("Enemies"), nullptr);  // compared by equality
    EXPECT_EQ(scene.findWithTag("talune"), nullptr);
    parent.setActive(false);
    // Switching the parent off takes "first" out of the search, so the next tagged node in scene
    // order is found.
    EXPECT_EQ(scene.findWithTag("enemies")->name, "second");
}
