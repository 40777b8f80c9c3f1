/*
 * Throws knives sideways from the camera position and throws each again once it arrives.
 * refreshList appends knives with a long first flight, and update moves them and gives them
 * shorter ones afterwards. Knife and aim share an index in two static lists, which start empties
 * together for a new play.
 */
#include "game/actionScripts/KnifeObject.h"

#include "engine/core/Node.h"
#include "engine/ui/UILayer.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/WeaponNodes.h"

namespace talune {
namespace {

constexpr float kFirstThrow = 30;  // units to the side
constexpr float kThrow = 15;

// Faces the way it flies: a knife going left is mirrored.
engine::Vec3 throwAim(engine::Node& knife, bool left, float reach) {
    if (auto* sprite = knife.getComponent<engine::world::WorldSprite>()) sprite->flipX = left;
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    return {camera.x + (left ? -reach : reach), camera.y, 3};
}

} // namespace

void KnifeObject::start() {
    fireBallSpacesList.clear();
    fireBallSpacesAimPositionList.clear();
    if (auto* layer = ActionPlayScreen_Script::theMain.get()) node().setParent(&layer->node(), true);
}

// A pick throws as many new knives as there were picks, alternately to each side.
void KnifeObject::refreshList() {
    // Because a drops before it is used, 3 picks give a = 2, 1, 0: right, left, right. Earlier
    // knives stay in the list.
    for (int a = ballPushCount; a > 0;) {
        a -= 1;
        engine::Node& knife = makeWeaponNode(node(), "knife", "knifes", "drawable/actionGame/weapons/knifes", 1.5f, 2);
        fireBallSpacesList.push_back(knife.ref());
        fireBallSpacesAimPositionList.push_back(throwAim(knife, a % 2 == 1, kFirstThrow));
    }
}

void KnifeObject::update() {
    if (ActionPlayScreen_Script::isGamePause) return;
    const float step = (weaponSpeed * 100 + 30) * frameSeconds();
    for (std::size_t i = 0; i < fireBallSpacesList.size(); ++i) {
        engine::Node* knife = fireBallSpacesList[i].get();
        if (!knife) continue;
        engine::Vec3& aim = fireBallSpacesAimPositionList[i];
        moveToward(*knife, aim, step);
        if (engine::Vec3::distance(knife->worldPosition(), aim) < 1) {
            const engine::Vec3 camera = actionCameraNode().worldPosition();
            knife->setWorldPosition({camera.x, camera.y, 3});
            showWeapon(*knife, true);
            // The side now follows the place in the list, not the countdown of refreshList. With 2
            // picks on an empty list, knife 0 first goes left (a = 1) and is then rethrown to the
            // right, as 0 is even. Fixed places keep the later throws split between both sides.
            aim = throwAim(*knife, i % 2 == 1, kThrow);
        }
    }
}

} // namespace talune
