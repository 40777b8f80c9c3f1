/*
 * The end of a play is shown as a picture hung on the camera with a title and one button, after
 * which the play is paused. The frame step calls it for a won level and for Escape, and the
 * button's click comes back through viewObjectClicked, which leaves the play.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/TapTarget.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/ClickableGameObject.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr float kButtonWidth = 8.4f;
constexpr float kButtonMargin = 0.5f;

} // namespace

// Won or lost, its one button leads back to the level map, where the next level waits.
void ActionPlayScreen_Script::endScreenView() {
    if (endScreenViewGameObject || selectWeaponsViewBackground) return;
    // Read while gameStatus is still 1: the frame step clears it right after this call, and later
    // there would be nothing to tell a win by.
    const bool won = gameStatus == 1;
    engine::Node& view = addWorldSprite(actionCameraNode(), "endScreenViewGameObject",
                                        "drawable/actionGame/menu/selectWeaponsViewBackground1", {0, 0, 0.5f},
                                        {2, 2, 0}, -55)
                             .node();
    endScreenViewGameObject = view.ref();

    engine::Node& title = engine::Node::create("viewTitleGameObject", &view);
    title.localPosition = {0, 3.3f, 0};
    fitTitle(addActionText(title, Main::getLangLabel(won ? "You Win" : "Game Over"), 20,
                           engine::world::TextAnchor::MiddleCenter));

    // The name matters: viewObjectClicked leaves the play for "quit" and takes other names for
    // item keys.
    engine::Node& quit = addWorldSprite(view, "quit", "drawable/actionGame/menu/selectWeaponsView3", {0, -1.13f, 0},
                                        {0.6f, 0.6f, 0}, -54)
                             .node();
    quit.addComponent<engine::world::BoxCollider>(engine::Vec2{kButtonWidth, 2.5f});
    quit.addComponent<ClickableGameObject>();
    quit.addComponent<engine::world::TapTarget>();
    engine::Node& caption = engine::Node::create("aTitle", &quit);
    // The caption may take 7.4 units, the button's 8.4 less 0.5 on each side.
    shrinkToWidth(addActionText(caption, Main::getLangLabel(won ? "Next Level" : "Main menu"), 10,
                                engine::world::TextAnchor::MiddleCenter),
                  kButtonWidth - 2 * kButtonMargin);

    if (auto* sounds = audioSourceAction4.get())
        sounds->playOneShot(
            engine::audio().clip(won ? "drawable/actionGame/mp3/win_game" : "drawable/actionGame/mp3/loss_game"), 0.5f);
    Main::ShowShowInterstitialAd();
    // The pause outlasts this play, as the field is static; startNewCardGame clears it for the
    // next one.
    isGamePause = true;
    showSelectWeaponsTime += 1;
}

} // namespace talune
