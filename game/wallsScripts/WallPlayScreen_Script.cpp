/*
 * Runs the wall screen, a full-size picture on which each shot plays a sound and leaves a mark.
 * openWallScreen makes the node with its layer and this behaviour, start calls build, and update
 * then turns presses into marks. aEnemySound tells update and startNewCardGame whether there is a
 * wall to work on, as build sets it only once the layer is found. expectWallScreen can be called
 * beforehand to announce the two pictures to another screen's layer.
 */
#include "game/wallsScripts/WallPlayScreen_Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UiTree.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {
namespace {

constexpr const char* kScreenName = "WallPlayScreen";
constexpr const char* kWallPicture = "sketch/wall01";
constexpr const char* kMarkPicture = "sketch/wall02";
// Shared by leaveMark and expectWallScreen, so that the announced size follows the drawn one: a
// height of 800 gives a mark of 400 by 400.
constexpr float kMarkPerHeight = 0.5f;  // a mark's side, of the screen's height

} // namespace

void WallPlayScreen_Script::start() { build(); }

void WallPlayScreen_Script::build() {
    aEnemyImage = kWallPicture;
    aEnemySoundFile = "raw/gun2";
    killedImageAction = kMarkPicture;

    engine::Node* screen = engine::Scene::current().find(kScreenName);
    theMain = screen ? screen->getComponent<engine::ui::UILayer>() : nullptr;
    if (!theMain) {
        engine::logError("the wall needs a node \"WallPlayScreen\" with a UI layer; nothing is built");
        return;
    }
    // The sizes are read after this call, so that everything built below uses the layer as the
    // call leaves it.
    theMain->squareIfLandscape();
    canvasHeight = theMain->height();
    canvasWidth = theMain->width();
    engine::Node& layerNode = theMain->node();

    aEnemyObject = &engine::Node::create("aEnemyObject", &layerNode);
    aEnemyObject->size = {canvasWidth, canvasHeight};
    aEnemyObject->addComponent<engine::ui::Image>().setSprite(aEnemyImage);

    aEnemySound = &node().addComponent<engine::AudioSource>();
    aEnemySound->setClip(aEnemySoundFile);

    // Created after the wall, so the marks lie over it.
    screenKilledActionView = &engine::Node::create("screenKilledActionView", &layerNode);
    screenKilledActionView->size = {canvasWidth, canvasHeight};

    createTitle();
    addControlPanel();
}

// The title names the adversary and reads the same in every language.
void WallPlayScreen_Script::createTitle() {
    engine::Node& title = engine::Node::create("aMainTitle", &theMain->node());
    title.size = {canvasWidth, canvasHeight / 3};
    // With a height of 900 the title is 300 high and its centre lies at 450 - 150 = 300, so its
    // top edge meets the layer's.
    title.localPosition = {0, canvasHeight * 0.5f - title.size.y * 0.5f, 0};
    auto& text = title.addComponent<engine::ui::Text>();
    text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    text.color = {1, 1, 1, 1};
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.fontSize = static_cast<int>(canvasWidth / 12 * Main::aFontSize);
    text.text = "You vs Vuzeza";
}

void WallPlayScreen_Script::addControlPanel() {
    engine::Node& self = node();
    auto& panel = ControlPanel_Script::attachTo(self);
    panel.CreateControlPanel_HomeButtons();
    // The home button only removes the wall; the start screen, the wall's only way in, is
    // where the player goes back to.
    panel.myHomeButtonObject->getComponent<engine::ui::Button>()->onClick.add([&self] {
        // The start screen opens only when the wall is really going, so the removal must have been
        // requested before this handler runs.
        if (self.destroyRequested()) openStartScreen();
    });
}

void WallPlayScreen_Script::update() {
    if (!aEnemySound) return;
    const engine::Input& in = engine::input();
    // The press is not tested against what it lands on, so one on the title counts too. A press
    // and the fire key in the same frame leave a single mark.
    if (in.pointerDown() || in.keyDown(engine::Key::Fire)) leaveMark();
}

void WallPlayScreen_Script::leaveMark() {
    aEnemySound->stop();
    aEnemySound->play();

    engine::Node& mark = engine::Node::create("wallMark", screenKilledActionView);
    mark.size = {canvasHeight * kMarkPerHeight, canvasHeight * kMarkPerHeight};
    auto& image = mark.addComponent<engine::ui::Image>();
    image.setSprite(killedImageAction);
    image.preserveAspect = true;
    // A mark must not take presses meant for what lies under it.
    image.raycastTarget = false;
    // The layer is centred on the screen, one unit per pixel.
    const engine::Input& in = engine::input();
    // The fire key comes through here as well, so its mark lies wherever the pointer is at that
    // moment.
    const engine::Vec2 at = engine::ui::screenToLayer(
        in.pointerPosition(), {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
    mark.localPosition = {at.x, at.y, 0};
    mark.localRotation = engine::randomRange(0.0f, 360.0f);
}

void WallPlayScreen_Script::startNewCardGame() {
    if (!aEnemySound) return;
    // Stopped before build points aEnemySound at a new source, after which this one can no longer
    // be reached through it.
    aEnemySound->stop();
    if (engine::Node* screen = engine::Scene::current().find(kScreenName)) {
        for (const auto& child : screen->children()) {
            child->setActive(false);
            child->destroy();
        }
    }
    // The old children are cleared first, so that the new wall does not join them; the marks go
    // too, as they hang below screenKilledActionView.
    build();
}

void expectWallScreen(engine::Node& owner) {
    auto* layer = owner.getComponent<engine::ui::UILayer>();
    if (!layer) return;
    const float w = layer->width(), h = layer->height();
    layer->expectPicture({kWallPicture, {w, h}});
    layer->expectPicture({kMarkPicture, {h * kMarkPerHeight, h * kMarkPerHeight}, true});
}

void openWallScreen() {
    engine::Node& screen = engine::Node::create("WallPlayScreen");
    Main::WallPlayScreen_Object = screen.ref();
    // The layer is added before the behaviour because build needs it. build also finds this node
    // by name, so the name given above must stay equal to kScreenName.
    screen.addComponent<engine::ui::UILayer>();
    screen.addComponent<WallPlayScreen_Script>();
}

} // namespace talune
