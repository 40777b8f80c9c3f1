#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/FocusRules.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/mainScripts/CameraScript.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {
namespace {

// The kill count that no play reaches, so that the testing mode never wins.
constexpr int kNeverWinningKills = -999999999;
constexpr float kTestingSpawnInterval = 0.1f;
// Coins no longer fill the bar in the testing mode.
constexpr float kTestingXpMax = 1e14f;

} // namespace

// What the other behaviours asked for since the last frame, in a fixed order. A level-up
// view or a won level takes the whole frame.
void ActionPlayScreen_Script::update() {
    // A level-up view or the end screen takes the arrows for its rows.
    if (auto* arrows = node().getComponent<engine::ui::KeepsArrowKeys>()) arrows->setEnabled(!isGamePause);
    if (selectWeaponsViewFunctionShow) {
        selectWeaponsViewFunctionShow = false;
        selectWeaponsViewFunction();
        return;
    }
    if (showAdsWindow) {
        showAdsWindow = false;
        Main::ShowShowInterstitialAd();
    }
    if (loadAdsWindow) {
        loadAdsWindow = false;
        Main::LoadLoadInterstitialAd("actionMode");
    }
    if (gameStatus == 1) {
        // Progress only grows: winning an earlier level again leaves it as it is.
        auto& settings = *engine::platform().settings;
        if (actionGameLevel >= settings.getInt("actionGameLevel")) {
            settings.setInt("actionGameLevel", actionGameLevel);
            settings.save();
        }
        endScreenView();
        gameStatus = 0;
        return;
    }
    playMailboxSound();
    const engine::Input& input = engine::input();
    if (input.keyDown(engine::Key::Escape)) endScreenView();
    if (engine::Node* clicked = viewObjectClickedGameObject.get()) {
        viewObjectClickedGameObject.reset();
        viewObjectClicked(*clicked);
    }
    if (showSelectScreen) startTestingMode();
    if ((input.keyDown(engine::Key::Return) || input.keyDown(engine::Key::KeypadEnter)) && isGamePause) {
        isGamePause = false;
        if (engine::Node* view = selectWeaponsViewBackground.get()) view->destroy();
        selectWeaponsViewBackground.reset();
    }
}

// One mailbox sound a frame, each on the next of the seven channels.
void ActionPlayScreen_Script::playMailboxSound() {
    if (playClick.empty()) return;
    audioSourceAction11_17.playOneShot(engine::audio().clip(playClick), 0.5f);
    playClick.clear();
}

void ActionPlayScreen_Script::viewObjectClicked(engine::Node& aObjectClicked) {
    isGamePause = false;
    if (aObjectClicked.name == "quit") {
        exitAction("");
        return;
    }
    applyItem(aObjectClicked.name);
    if (engine::Node* view = selectWeaponsViewBackground.get()) view->destroy();
    selectWeaponsViewBackground.reset();
}

void ActionPlayScreen_Script::startTestingMode() {
    showSelectScreen = false;
    testingMode = true;
    enemiesKilled = kNeverWinningKills;
    enemiesCreateTimeSpeed = kTestingSpawnInterval;
    selectWeaponsViewFunction();
    if (TaluneScript* talune = taluneSpace.get()) talune->TaluneXPMax = kTestingXpMax;
}

// The camera's children belong to the play (the heroine, the books, the clock, the views);
// everything else of it lies under the screen's node and goes with it.
void ActionPlayScreen_Script::exitAction(const std::string& /*aKey*/) {
    cancelInvoke();
    engine::Node& camera = actionCameraNode();
    CameraScript::detachFrom(camera);
    for (const auto& child : camera.children()) child->destroy();
    node().destroy();
    openActionMap();
}

} // namespace talune
