/*
 * Runs the heroine's body, bars, fog and contact damage. start clears the static lists shared with
 * enemies and coins, builds the pictures and makes the first call of taluneAttachCheck, which from
 * then on reschedules itself. update drives the animations by frame count and then hands over to
 * collectCoins. Pause, shield and screaming values are read from ActionPlayScreen_Script, which is
 * also told when health has run out.
 */
#include "game/actionScripts/TaluneScript.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionWorld.h"

namespace talune {
namespace {

constexpr int kFogFrames = 32;
constexpr float kTouchDamage = 5;
constexpr double kDamageEverySeconds = 0.2;
constexpr const char* kWalkFrames[] = {"drawable/actionGame/taluneActor", "drawable/actionGame/taluneActor2"};
// The fog pictures' size in world units (360 x 640 pixels at 100 to the unit); the world
// module does not tell a picture's size.
constexpr float kFogWidth = 3.6f, kFogHeight = 6.4f;

std::string fogFrame(int number) { return "drawable/fogView/fogView" + std::to_string(number); }

// Scale and x change as a pair that barFill works out from one fraction, so a bar at 45 of 100
// health is drawn from 0.45. A bar not built yet, or already gone, is passed over.
void drawBar(engine::Node* bar, float fraction) {
    if (!bar) return;
    const BarFill fill = barFill(fraction);
    bar->localScale = {fill.scale, 1, 0};
    bar->localPosition.x = fill.x;
}

} // namespace

void TaluneScript::start() {
    publicCoins.clear();
    enemiesAttachTalune.clear();
    engine::Node& camera = actionCameraNode();
    engine::Node& self = node();
    self.setParent(&camera, true);
    self.addComponent<engine::world::Body>(engine::world::BodyKind::Kinematic);
    self.addComponent<engine::world::BoxCollider>(engine::Vec2{1.5f, 3}, true);
    auto& sprite = self.addComponent<engine::world::WorldSprite>();
    sprite.sortingOrder = -90;
    sprite.setSprite(kWalkFrames[0]);
    sprite.setMaterial("shapes/grayScale");
    self.localScale = {1, 1, 0};
    self.localPosition = {0, 0, 1};
    // This has to be set before the first damage pass below, which changes the material through
    // it.
    buttonImage2 = engine::refOf(sprite);
    const engine::Vec3 at = self.worldPosition();
    camera.localPosition = {at.x, at.y, camera.localPosition.z};
    buildFog();
    buildBars();
    taluneAttachCheck();
}

// The fog covers the whole view, whatever the screen's proportions.
void TaluneScript::buildFog() {
    engine::Node& camera = actionCameraNode();
    const auto& view = actionCamera();
    const float h = view.orthographicHalfHeight;
    const engine::Input& input = engine::input();
    // Both sizes are converted before dividing, since whole numbers would turn 360 / 640 into 0.
    // With a half height of 5 and an aspect of 0.5 the view is 5 x 10 units, giving scales of
    // about 1.39 and 1.56.
    const float aspect = static_cast<float>(input.screenWidth()) / static_cast<float>(input.screenHeight());
    auto& fog = addWorldSprite(camera, "screenViewColor", fogFrame(fogCountup), {0, 0, 4},
                               {2 * h * aspect / kFogWidth, 2 * h / kFogHeight, 1}, -400);
    fog.color.a = 0.5f;
    screenViewColorS = engine::refOf(fog);
}

void TaluneScript::buildBars() {
    engine::Node& self = node();
    engine::Node& health = engine::Node::create("healthObject", &self);
    health.localPosition = {0, 1.3f, 2};
    // The sorting orders rise from background (-90) to fill (-89) to icon (-88), and the power bar
    // below uses the same three.
    addWorldSprite(health, "background", "drawable/actionGame/tools/BarV3_Bar", {}, {1, 1, 1}, -90);
    healthBar = addWorldSprite(health, "healthBar", "drawable/actionGame/tools/BarV3_ProgressBar2", {}, {1, 1, 1}, -89)
                    .node()
                    .ref();
    addWorldSprite(health, "healthIconObject", "drawable/actionGame/tools/healthBarIcon", {-1.585f, 0, 2},
                   {0.4f, 0.4f, 0}, -88);

    // The aura hangs on the camera and the shield on the heroine. Both start inactive, and the
    // kept references let updateTaluneItems switch them on later.
    auto& aura = addWorldSprite(actionCameraNode(), "talune_screaming", "drawable/actionGame/talune_screaming",
                                {0, 0, 2}, {2, 2, 0}, -100);
    aura.node().tag = "screaming";
    aura.node().setActive(false);
    talune_screaming = aura.node().ref();
    auto& shield = addWorldSprite(self, "shieldImage", "drawable/actionGame/taluneActor3", {0, 0, -1},
                                  {1.3f, 1.3f, 0}, -100);
    shield.node().setActive(false);
    shieldImage = shield.node().ref();

    engine::Node& power = engine::Node::create("powerBarObject", &self);
    power.localPosition = {0, 1.7f, 2};
    addWorldSprite(power, "powerBarbackground", "drawable/actionGame/tools/BarV3_Bar", {}, {1, 1, 1}, -90);
    powerBar = addWorldSprite(power, "powerBar", "drawable/actionGame/tools/BarV8_ProgressBar", {}, {1, 1, 1}, -89)
                   .node()
                   .ref();
    addWorldSprite(power, "powerBarIcon", "drawable/actionGame/tools/powerBarIcon", {-1.585f, 0, 2},
                   {0.4f, 0.4f, 0}, -88);
    // The bar sprite is created at full scale, while power starts at 0 of 5, so it needs one
    // redraw here.
    redrawPowerBar();
}

void TaluneScript::redrawHealthBar() { drawBar(healthBar.get(), TaluneHealth / 100); }
void TaluneScript::redrawPowerBar() { drawBar(powerBar.get(), TaluneXP / TaluneXPMax); }

// Walking and fog go on while the play is paused.
void TaluneScript::update() {
    frames += 1;
    if (frames % 10 == 0) {
        if (auto* sprite = buttonImage2.get()) sprite->setSprite(kWalkFrames[walkAnimation_image]);
        // The index flips between 0 and 1 after use, so each picture stays for 10 frames.
        walkAnimation_image = 1 - walkAnimation_image;
    }
    if (frames % 5 == 0) {
        // The numbers run from 1 to 32 and wrap, as 32 % 32 + 1 is 1. One round takes 160 frames,
        // whatever their length in time.
        fogCountup = fogCountup % kFogFrames + 1;
        if (auto* fog = screenViewColorS.get()) fog->setSprite(fogFrame(fogCountup));
    }
    collectCoins();
}

// Each touching ghost costs 5 health a pass (half with a shield); a ghost gone or fading no
// longer counts. Below zero the play is lost.
void TaluneScript::taluneAttachCheck() {
    // Scheduling comes before the pause check; otherwise one paused pass would end the chain and
    // damage would not resume.
    invoke(&TaluneScript::taluneAttachCheck, kDamageEverySeconds);
    if (ActionPlayScreen_Script::isGamePause) return;
    // The loop walks a copy because entries are erased from the shared list on the way.
    const std::vector<engine::Ref<engine::Node>> touching = enemiesAttachTalune;
    for (const auto& entry : touching) {
        const float before = TaluneHealth;
        engine::Node* enemy = entry.get();
        if (enemy && !enemy->destroyRequested() && enemy->tag == "enemies") TaluneHealth -= kTouchDamage;
        else std::erase(enemiesAttachTalune, entry);
        // Half of this entry's loss is given back: 50 falls to 45 and returns to 47.5. An erased
        // entry cost nothing, so nothing is added.
        if (ActionPlayScreen_Script::taluneShield > 0) TaluneHealth += (before - TaluneHealth) * 0.5f;
    }
    if (auto* sprite = buttonImage2.get()) {
        if (!enemiesAttachTalune.empty()) {
            sprite->setMaterial("shapes/grayScale3");
            // Negative health would give the bar a negative fraction, so the last drawn state is
            // kept.
            if (TaluneHealth >= 0) redrawHealthBar();
        } else {
            sprite->setMaterial("shapes/grayScale");
        }
    }
    // Exactly 0 still counts as alive. From 100 health, one unshielded ghost needs 21 passes,
    // about 4.2 seconds.
    if (TaluneHealth < 0) ActionPlayScreen_Script::endScreenView();
}

void TaluneScript::updateTaluneItems() {
    if (ActionPlayScreen_Script::taluneScreaming > 0) {
        if (engine::Node* aura = talune_screaming.get()) {
            aura->setActive(true);
            // The value doubles as opacity, capped at 1: 3 shows the aura fully, 0.4 shows it at
            // 40 percent, so it fades over the last unit. The shield below works alike.
            aura->getComponent<engine::world::WorldSprite>()->color.a = std::min(ActionPlayScreen_Script::taluneScreaming, 1.0f);
        }
    }
    if (ActionPlayScreen_Script::taluneShield > 0) {
        if (engine::Node* shield = shieldImage.get()) {
            shield->setActive(true);
            shield->getComponent<engine::world::WorldSprite>()->color.a = std::min(ActionPlayScreen_Script::taluneShield, 1.0f);
        }
    }
}

} // namespace talune
