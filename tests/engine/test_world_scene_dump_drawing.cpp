// What the scene dump says of what the world draws.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/SceneDump.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

using engine::Node;
using engine::Scene;

// Each expected piece is a run of neighbouring keys, so it also shows what is left out: the
// heroine has no "frame" while hers is 0, and the chest no "material" while it has none.
TEST(SceneDumpWorld, WorldPositionPictureMaterialTextAndSortingOrder) {
    Scene scene;
    Node& camera = scene.createNode("Main Camera");
    camera.tag = engine::world::Camera::kMainTag;
    camera.localPosition = {3, 4, 0};
    // The half height is not set here, so the 19.5 in the dump is the component's default.
    camera.addComponent<engine::world::Camera>();
    Node& heroine = scene.createNode("taluneCenter", &camera);
    heroine.tag = "talune";
    // Relative to the camera at (3, 4, 0), which makes the world position (3, 4, 1).
    heroine.localPosition = {0, 0, 1};
    auto& sprite = heroine.addComponent<engine::world::WorldSprite>();
    sprite.setSprite("drawable/actionGame/taluneActor");
    sprite.setMaterial("shapes/grayScale");
    sprite.sortingOrder = -90;
    Node& chest = scene.createNode("Chests_Close");
    auto& sheet = chest.addComponent<engine::world::WorldSprite>();
    sheet.setSprite("drawable/actionGame/tools/Chests");
    // The chest's own frame is never set; the 10 in the dump comes from the animation, which shows
    // its first entry because the scene hasn't stepped.
    sheet.animate({{"drawable/actionGame/tools/Chests", 10}, {"drawable/actionGame/tools/Chests", 11}}, 10);
    Node& clock = scene.createNode("mainTimeTextGameObject", &camera);
    // Added to the camera's position this gives (3, 19, 2).
    clock.localPosition = {0, 15, 2};
    clock.addComponent<engine::world::WorldText>().text = "00:07";

    const std::string dump = engine::dumpScene(scene);
    EXPECT_NE(dump.find(R"("name":"Main Camera","active":true,"tag":"MainCamera","position":[3,4,0],"worldPosition":[3,4,0],"camera":{"halfHeight":19.5})"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find(R"("tag":"talune","position":[0,0,1],"worldPosition":[3,4,1],"sprite":"drawable/actionGame/taluneActor","material":"shapes/grayScale","sortingOrder":-90)"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find(R"("worldPosition":[0,0,0],"sprite":"drawable/actionGame/tools/Chests","frame":10,"sortingOrder":0)"),
              std::string::npos) << "the frame shown now" << dump;
    EXPECT_NE(dump.find(R"("worldPosition":[3,19,2],"text":"00:07","sortingOrder":0)"), std::string::npos) << dump;
}
