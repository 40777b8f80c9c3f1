#include "game/GameScene.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/services/Platform.h"
#include "game/mainScripts/HouseAdverts.h"
#include "game/mainScripts/Main.h"

void buildGameScene() {
    engine::Platform& platform = engine::platform();
    // Adverts on the desktop are our own, drawn by the game; a test may have set its own.
    if (!platform.adverts)
        platform.adverts = std::make_unique<talune::HouseAdverts>(talune::houseAdvertUnits(*platform.buildConfig));

    engine::Node& camera = engine::Node::create("Main Camera");
    camera.tag = "MainCamera";
    engine::Node::create("Main").addComponent<Main>();
}
