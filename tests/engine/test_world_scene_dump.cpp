// What the scene dump says of a node's body and box.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/SceneDump.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"

using engine::Node;
using engine::Scene;
using engine::world::BodyKind;
using engine::world::BoxCollider;

// The expected pieces are matched as exact text, so the order of the keys and the way numbers are
// written count as well as the values.
TEST(SceneDumpPhysics, NamesTheBodyKindAndTheBox) {
    Scene scene;
    Node& heroine = scene.createNode("taluneCenter");
    heroine.addComponent<engine::world::Body>(BodyKind::Kinematic);
    heroine.addComponent<BoxCollider>(engine::Vec2{1.5f, 3}, true);
    Node& coin = scene.createNode("coin");
    auto& box = coin.addComponent<BoxCollider>(engine::Vec2{0.1f, 1});
    box.offset = {0, 0.5f};
    // A box switched off stays in the dump and gains "enabled":false. The heroine's box shows the
    // other side: neither an offset of zero nor the enabled state is written.
    box.setEnabled(false);
    // Without an argument the body is static.
    scene.createNode("tile").addComponent<engine::world::Body>();

    const std::string dump = engine::dumpScene(scene);
    EXPECT_NE(dump.find(R"("name":"taluneCenter","active":true,"tag":"","body":"kinematic","box":{"size":[1.5,3],"trigger":true})"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find(R"("name":"coin","active":true,"tag":"","box":{"size":[0.1,1],"offset":[0,0.5],"trigger":false,"enabled":false})"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find(R"("name":"tile","active":true,"tag":"","body":"static","children")"), std::string::npos) << dump;
}
