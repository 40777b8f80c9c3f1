/*
 * Builds the nodes shared by the fireballs, knives and books, and switches them between visible
 * and spent. The owners keep the references and do the moving.
 */
#include "game/actionScripts/WeaponNodes.h"

#include "engine/core/Node.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionWorld.h"

namespace talune {

engine::Node& makeWeaponNode(engine::Node& parent, const char* name, const char* tag, const char* picture,
                             float box, float scale) {
    auto& sprite = addWorldSprite(parent, name, picture, {}, {scale, scale, 0}, -200);
    engine::Node& weapon = sprite.node();
    weapon.tag = tag;
    weapon.addComponent<engine::world::Body>(engine::world::BodyKind::Static);
    weapon.addComponent<engine::world::BoxCollider>(engine::Vec2{box, box});
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    // The world position is set after parenting and replaces the empty local one, so the weapon
    // starts at the camera wherever its parent stands.
    weapon.setWorldPosition({camera.x, camera.y, 3});
    return weapon;
}

void showWeapon(engine::Node& weapon, bool shown) {
    // The node itself stays active, so a hidden weapon can keep flying while its disabled box
    // touches nothing.
    if (auto* sprite = weapon.getComponent<engine::world::WorldSprite>()) sprite->setEnabled(shown);
    if (auto* box = weapon.getComponent<engine::world::BoxCollider>()) box->setEnabled(shown);
}

} // namespace talune
