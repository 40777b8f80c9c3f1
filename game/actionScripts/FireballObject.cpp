/*
 * Keeps a growing set of fireballs in flight: refreshList adds one per timed call, and update
 * moves each toward its aim and relaunches it on arrival. Two static lists run in parallel, entry
 * i of one holding the ball and entry i of the other its aim, so they must grow and be cleared
 * together.
 */
#include "game/actionScripts/FireballObject.h"

#include "engine/core/Node.h"
#include "engine/ui/UILayer.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/WeaponNodes.h"

namespace talune {
namespace {

constexpr float kFlight = 10;           // units from the heroine
constexpr double kBatchEverySeconds = 0.1;

} // namespace

void FireballObject::start() {
    // The lists are static and outlive this behaviour, so entries from an earlier play have to go
    // first.
    fireBallSpacesList.clear();
    fireBallSpacesAimPositionList.clear();
    if (auto* layer = ActionPlayScreen_Script::theMain.get()) node().setParent(&layer->node(), true);
}

// Shots come in opposite pairs: a new direction, then its reverse.
engine::Vec2 FireballObject::nextDirection() {
    const engine::Vec2 drawn = randomDirection();
    if (lastRandom.x != 0) {
        const engine::Vec2 reverse = lastRandom * -1;
        lastRandom = {};
        return reverse;
    }
    lastRandom = drawn;
    return drawn;
}

void FireballObject::launch(engine::Node& ball, engine::Vec3& aim) {
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    ball.setWorldPosition({camera.x, camera.y, 3});
    showWeapon(ball, true);
    const engine::Vec2 d = nextDirection();
    aim = {camera.x + d.x * kFlight, camera.y + d.y * kFlight, 3};
}

// A pick makes 4 x picks new fireballs, one every 0.1 s; the ones there stay.
void FireballObject::refreshList() {
    // The flag marks the first call of a batch. With 2 picks objectCount becomes 8, eight calls
    // make a ball each, and the ninth finds 0 and sets the flag again for the next pick.
    if (firstLoadRefreshList) {
        firstLoadRefreshList = false;
        objectCount = 4.0f * static_cast<float>(ballPushCount);
    }
    if (objectCount <= 0) {
        firstLoadRefreshList = true;
        return;
    }
    objectCount -= 1;
    engine::Node& ball =
        makeWeaponNode(node(), "fireball", "fireballs", "drawable/actionGame/weapons/fireball", 0.55f, 1);
    fireBallSpacesList.push_back(ball.ref());
    fireBallSpacesAimPositionList.emplace_back();
    launch(ball, fireBallSpacesAimPositionList.back());
    invoke(&FireballObject::refreshList, kBatchEverySeconds);
}

void FireballObject::update() {
    if (ActionPlayScreen_Script::isGamePause) return;
    const float step = (weaponSpeed * 100 + 5) * frameSeconds();
    for (std::size_t i = 0; i < fireBallSpacesList.size(); ++i) {
        engine::Node* ball = fireBallSpacesList[i].get();
        // A vanished ball is skipped, not erased, which keeps the indices of both lists matched.
        if (!ball) continue;
        engine::Vec3& aim = fireBallSpacesAimPositionList[i];
        moveToward(*ball, aim, step);
        // Ball and aim share depth 3, so this distance is measured in the plane alone.
        if (engine::Vec3::distance(ball->worldPosition(), aim) < 1) launch(*ball, aim);
    }
}

} // namespace talune
