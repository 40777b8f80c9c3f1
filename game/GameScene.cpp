#include "game/GameScene.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "engine/services/RatingDialog.h"
#include "game/mainScripts/AdvertUnits.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ReadAloud.h"

void buildGameScene() {
    engine::Services& services = engine::services();
    // Adverts and the review prompt on the desktop are our own, drawn in the game's look;
    // a test may have set its own.
    const std::string font = "fonts/Burbank Big Condensed";
    if (!services.adverts)
        services.adverts = std::make_unique<engine::HouseAdverts>(
            talune::houseAdvertUnits(*engine::platform().buildConfig), talune::houseAdvertLook(font));
    if (!services.reviewPrompt)
        services.reviewPrompt = std::make_unique<engine::RatingDialog>([] {
            // In the language the player reads when it opens, in that language's font.
            engine::RatingDialogLook look;
            look.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
            look.question = Main::getLangLabel("Do you like it here?");
            look.notNow = Main::getLangLabel("Not now");
            return look;
        });

    engine::Node& camera = engine::Node::create("Main Camera");
    camera.tag = "MainCamera";
    engine::Node& main = engine::Node::create("Main");
    main.addComponent<Main>();
    main.addComponent<talune::ReadAloudKey>();
}
