// The fight's frame step: the arrow keys, the attack's clock and growth, the fading hits.
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/fightScripts/FightPlayScreen_Script.h"

namespace talune {
namespace {

// A hit picture fades out over about 100 frames.
constexpr float kFadePerFrame = 0.01f;
constexpr float kKeyStep = 10;
constexpr float kKeyShrinkFactor = 1.5f;

} // namespace

void FightPlayScreen_Script::update() {
    // Nothing is built before the opener starts the fight.
    if (!aEnemyObject) return;
    moveEnemyByKeys();
    if (pauseTheFight) return;

    if (enemyInScreen) {
        if (++lossTimer >= kLossFrames) {
            loseFight();
            return;
        }
        aEnemyObject->size = aEnemyObject->size + engine::Vec2{screenRatio, screenRatio};
    }
    fadeHitPictures();
}

// The arrow keys nudge the enemy picture, one step per frame while held, each also bringing
// it one unit nearer in depth.
void FightPlayScreen_Script::moveEnemyByKeys() {
    const engine::Input& in = engine::input();
    engine::Vec3& at = aEnemyObject->localPosition;
    if (in.keyHeld(engine::Key::Up)) at = at + engine::Vec3{0, -kKeyStep, 1};
    if (in.keyHeld(engine::Key::Down)) at = at + engine::Vec3{0, kKeyStep, 1};
    if (in.keyHeld(engine::Key::Right)) {
        // Never below nothing: a hit leaves a picture of the enemy's size, and a won story
        // fight hands that picture on to the story.
        const float shrink = kKeyShrinkFactor * screenRatio;
        aEnemyObject->size = engine::Vec2{std::max(0.0f, aEnemyObject->size.x - shrink),
                                          std::max(0.0f, aEnemyObject->size.y - shrink)};
        at = at + engine::Vec3{-kKeyStep, 0, 1};
    }
    if (in.keyHeld(engine::Key::Left)) at = at + engine::Vec3{kKeyStep, 0, 1};
}

void FightPlayScreen_Script::fadeHitPictures() {
    for (const auto& hit : screenKilledActionView->children()) {
        auto* image = hit->getComponent<engine::ui::Image>();
        if (!image || hit->destroyRequested()) continue;
        image->color.a -= kFadePerFrame;
        if (image->color.a < 0) hit->destroy();
    }
}

} // namespace talune
