/*
 * Builds a ghost and steers it frame by frame. Building rolls a kind for the level, strengthens it
 * for a Big node and places it on a ring round the camera. Each step then keeps a fixed order:
 * walking picture, fading, aura damage and last the move toward the followed node. The node's tag
 * and the explosion counter, which the hit handling also changes, decide which of these still
 * apply.
 */
#include "game/actionScripts/EnemieObject.h"

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/mainScripts/Main.h"
#include "engine/ui/UILayer.h"

namespace talune {
namespace {

constexpr float kSpawnRing = 1.4f;     // times the camera's half-height: just outside the view
constexpr float kWalkingDepth = 2;
constexpr float kAuraReach = 3;        // 3D distance to the camera
constexpr float kFadeStep = 0.03f;
constexpr std::uint32_t kGhostLayer = 2;  // every other box stays on the first layer

// Frames count from 0 but the picture names from 1: "ghosta" with frame 0 ends in "ghosta1".
std::string walkFrame(const std::string& ghost, int frame) {
    return "drawable/actionGame/" + ghost + std::to_string(frame + 1);
}

} // namespace

void EnemieObject::start() {
    try {
        build();
    } catch (...) {
        // An error ends the building where it stood and is only reported, so the ghost may lack
        // its later parts, such as the box or the bar.
        Main::AnalyticsEventSet("error_catch_202401173901");
    }
}

void EnemieObject::build() {
    engine::Node& self = node();
    if (auto* layer = ActionPlayScreen_Script::theMain.get()) self.setParent(&layer->node(), true);
    const engine::Vec2 direction = randomDirection();
    auto& sprite = self.addComponent<engine::world::WorldSprite>();
    buttonImage1 = engine::refOf(sprite);

    const int level = ActionPlayScreen_Script::actionGameLevel;
    const EnemyKind& kind = enemyKindOfRoll(engine::randomRange(0, enemyRollCount(level)));
    ghostImageName = kind.ghostImageName;
    enemieMaxPower = kind.maxPower;
    // The node's name, given before the start, makes a ghost big: a kind of strength 15 then
    // begins with 30. This has to come before the current strength is filled from the maximum
    // below.
    if (self.name.find("Big") != std::string::npos) {
        enemieScale = 2;
        enemieMaxPower *= 2;
    }
    // The play's speed is read once, so a later change reaches only ghosts built after it. A base
    // of 6 and a play speed of 1 give 4, which walks at 9 units a second.
    speed = kind.speedBase / 3 + 2 * ActionPlayScreen_Script::enemiesSpeed;

    sprite.setSprite(walkFrame(ghostImageName, 0));
    sprite.setMaterial("shapes/grayScale");
    sprite.sortingOrder = -350;

    self.addComponent<engine::world::Body>(engine::world::BodyKind::Kinematic);
    auto& box = self.addComponent<engine::world::BoxCollider>(engine::Vec2{0.1f, 1}, true);
    if (!ghostsReactToEachOther(level)) {
        // The crowd round the heroine would otherwise be thousands of contacts a frame that
        // no ghost acts on: put the ghosts on a layer of their own that does not meet itself.
        box.layers = kGhostLayer;
        box.meetsLayers = ~kGhostLayer;
    }

    engine::Node& bar = engine::Node::create("healthObject", &self);
    bar.localPosition = {0, 1.3f, 2};
    addWorldSprite(bar, "background", "drawable/actionGame/tools/BarV3_Bar", {}, {1, 1, 1}, -350);
    healthBar = addWorldSprite(bar, "healthBar", "drawable/actionGame/tools/BarV4_ProgressBar", {}, {1, 1, 1}, -349)
                    .node()
                    .ref();
    healthObject = bar.ref();

    enemiePower = enemieMaxPower;
    self.localScale = {enemieScale, enemieScale, 0};
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    const float ring = kSpawnRing * actionCamera().orthographicHalfHeight;
    // Placed in world coordinates after the parent is set, at the heroine's position plus the
    // ring: a half-height of 10 puts the ghost 14 units away.
    self.setWorldPosition({camera.x + direction.x * ring, camera.y + direction.y * ring, 3});
}

void EnemieObject::update() {
    try {
        step();
    } catch (...) {
        // Only the rest of this frame's step is lost; the next frame tries again.
        Main::AnalyticsEventSet("error_catch_202401174039");
    }
}

void EnemieObject::step() {
    if (ActionPlayScreen_Script::isGamePause) return;
    engine::Node* target = objectFollow.get();
    if (!target) return;
    frames += 1;
    if (frames % 10 == 0) walkFrameAndSide();
    if (node().tag == "disappear") fade();
    // The fade may just have removed the node; it must not take a hit or move after that.
    if (node().destroyRequested()) return;
    // A surviving hit clears the ready flag for 0.2 seconds, so the aura does not strike in every
    // frame. Depth counts in the reach: a ghost 2 units deeper than its target is struck within
    // about 2.2 units across the field.
    if (ActionPlayScreen_Script::taluneScreaming > 0 && screamingHitReady &&
        engine::Vec3::distance(node().worldPosition(), target->worldPosition()) < kAuraReach)
        hit("screaming", nullptr);
    // A dying ghost explodes on the spot instead of walking on.
    if (DestoryAnimation_CallTime > 0) return;
    const engine::Vec3 aim = target->worldPosition();
    moveToward(node(), {aim.x, aim.y, kWalkingDepth}, (speed + 5) * frameSeconds());
}

void EnemieObject::walkFrameAndSide() {
    engine::world::WorldSprite* sprite = buttonImage1.get();
    if (!sprite) return;
    // The counter check keeps the walking pictures from replacing those of the explosion.
    if (DestoryAnimation_CallTime == 0) sprite->setSprite(walkFrame(ghostImageName, walkAnimation_image));
    walkAnimation_image = 1 - walkAnimation_image;
    const bool right = node().worldPosition().x < objectFollow->worldPosition().x;
    if (right != isRightMove) {
        isRightMove = right;
        sprite->flipX = !right;
    }
}

void EnemieObject::fade() {
    // A touch starts the fade at 0.98, so at 0.03 a step the ghost is gone at the 32nd step, with
    // 0.02 left.
    removeByAlpha -= kFadeStep;
    if (auto* sprite = buttonImage1.get()) sprite->color.a = removeByAlpha;
    if (removeByAlpha <= kFadeStep) {
        // With this tag the node no longer counts as a ghost for others that touch it, and
        // dropping the pending calls keeps a late flash reset from running.
        node().tag = "enemie_killed";
        cancelInvoke();
        node().destroy();
    }
}

} // namespace talune
