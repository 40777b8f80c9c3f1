/*
 * Turns touches into contact with the heroine, fading or damage, and takes a beaten ghost through
 * to its coin. A touch is sorted by the other node's tag. Weapon hits lower the strength, and at
 * zero the death starts an explosion whose last call makes the node a coin. The explosion counter
 * and the node's own tag keep a ghost from dying twice, and the play's shared counts and lists are
 * brought up to date along the way.
 */
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/world/BoxCollider.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/EnemieObject.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/actionScripts/WeaponNodes.h"

namespace talune {
namespace {

constexpr int kExplosionFrames = 4;
constexpr double kExplosionFrameSeconds = 0.1;
constexpr double kHitFlashSeconds = 0.2;
constexpr double kCoinCheckSeconds = 10;
constexpr int kMostCoinsKept = 1000;
constexpr float kCoinDepth = 21;

bool isWeaponTag(const std::string& tag) {
    return tag == "fireballs" || tag == "booksrounds" || tag == "knifes" || tag == "screaming";
}

// Both ghosts of a touching pair hear of it one after the other; the second still fades
// although the first has already started to.
bool startedFadingNow(const engine::Node& other) {
    const auto* ghost = other.getComponent<EnemieObject>();
    return other.tag == "disappear" && ghost && ghost->removeByAlpha >= 0.98f;
}

} // namespace

void EnemieObject::onTriggerEnter2D(engine::Node& other) { TouchEnemieAction(other); }

void EnemieObject::onTriggerExit2D(engine::Node& other) {
    // The flag pairs each entry in the heroine's list with one removal, so repeated notices
    // neither add a ghost twice nor remove one that was not added.
    if (other.tag != "talune" || !isTouchTalune) return;
    isTouchTalune = false;
    std::erase(TaluneScript::enemiesAttachTalune, node().ref());
}

void EnemieObject::TouchEnemieAction(engine::Node& other) {
    const std::string& tag = other.tag;
    if (tag == "talune") {
        if (!isTouchTalune) {
            isTouchTalune = true;
            TaluneScript::enemiesAttachTalune.push_back(node().ref());
        }
        return;
    }
    // When A and B touch, A hears of B first, takes the tag "disappear" and an alpha of 0.98. B
    // then finds A with that tag at 0.98 and fades too. After A's next fade step the alpha is
    // 0.95, and a ghost that meets A then is left alone.
    if (tag == "enemies" || startedFadingNow(other)) {
        if (!ghostsReactToEachOther(ActionPlayScreen_Script::actionGameLevel)) return;
        // Big ghosts never fade this way, and the tag check lets a ghost start fading only once,
        // so it calls for one replacement at most.
        if (node().name.find("Big") != std::string::npos || node().tag != "enemies") return;
        node().tag = "disappear";
        ActionPlayScreen_Script::addEnemiesAttackFunction();
        removeByAlpha = 0.98f;
        return;
    }
    if (isWeaponTag(tag)) hit(tag, &other);
}

// A fireball or a knife is spent by its hit until it starts again; books and the aura are
// not. A ghost that survives flashes for a moment and takes no aura hit meanwhile.
void EnemieObject::hit(const std::string& tag, engine::Node* weapon) {
    // Fading ghosts, coins and ghosts already exploding take no damage; otherwise two weapons
    // arriving together could kill one ghost twice.
    if (DestoryAnimation_CallTime > 0 || node().tag != "enemies") return;
    // The aura check in the step passes no weapon node, so there is nothing to hide then.
    if (weapon && (tag == "fireballs" || tag == "knifes")) showWeapon(*weapon, false);
    enemiePower = powerAfterHit(enemiePower, tag, ActionPlayScreen_Script::actionGameLevel);
    if (enemiePower > 0) {
        if (engine::Node* bar = healthBar.get()) {
            // The bar gets the share that is left: strength 5 of 20 asks for a fill of 0.25. Its x
            // moves along with the scale.
            const BarFill fill = barFill(enemiePower / enemieMaxPower);
            bar->localScale = {fill.scale, 1, 0};
            bar->localPosition.x = fill.x;
        }
        screamingHitReady = false;
        if (auto* sprite = buttonImage1.get()) sprite->setMaterial("shapes/grayScale2");
        invoke(&EnemieObject::RemoveWhiteEffect, kHitFlashSeconds);
        return;
    }
    die();
}

void EnemieObject::RemoveWhiteEffect() {
    if (auto* sprite = buttonImage1.get()) sprite->setMaterial("shapes/grayScale");
    screamingHitReady = true;
}

void EnemieObject::die() {
    // The count passed in does not include this ghost yet, since it goes up only when the
    // explosion ends. The win itself is set at once, without waiting for the explosion.
    if (killWinsLevel(ActionPlayScreen_Script::enemiesKilled, ActionPlayScreen_Script::actionGameLevel))
        ActionPlayScreen_Script::gameStatus = 1;
    ActionPlayScreen_Script::playClick = "drawable/actionGame/mp3/kill01";
    if (engine::Node* bar = healthObject.get()) bar->destroy();
    // A flash from an earlier hit may still be on, so the normal material is put back for the
    // explosion.
    if (auto* sprite = buttonImage1.get()) sprite->setMaterial("shapes/grayScale");
    if (auto* box = node().getComponent<engine::world::BoxCollider>()) {
        box->isTrigger = false;
        // The box stays off for good, so the explosion and the later coin set off no more touches.
        box->setEnabled(false);
    }
    DestoryAnimation();
}

void EnemieObject::DestoryAnimation() {
    // The counter goes above 0 in the same call that kills the ghost, which blocks further hits
    // and walking right away. Pictures 1 to 4 show at 0, 0.1, 0.2 and 0.3 seconds, and the fifth
    // call at 0.4 makes the coin.
    const int n = ++DestoryAnimation_CallTime;
    engine::world::WorldSprite* sprite = buttonImage1.get();
    if (n <= kExplosionFrames) {
        if (sprite) sprite->setSprite("drawable/actionGame/explosion/explosion_" + std::to_string(n));
        invoke(&EnemieObject::DestoryAnimation, kExplosionFrameSeconds);
        return;
    }
    becomeCoin();
}

// The ghost's node lies on as a coin worth half its strength, until collected.
void EnemieObject::becomeCoin() {
    engine::Node& self = node();
    if (auto* sprite = buttonImage1.get()) {
        sprite->setSprite("drawable/actionGame/items/items_coin_" + std::to_string(engine::randomRange(1, 6)));
        sprite->flipX = false;
    }
    ActionPlayScreen_Script::coinsCount += 1;
    // The ghost moves from one count to the other in the same call, so the node is never counted
    // as both.
    ActionPlayScreen_Script::enemiesCount -= 1;
    self.tag = "coins";
    const engine::Vec3 at = self.worldPosition();
    self.setWorldPosition({at.x, at.y, kCoinDepth});
    // Old calls are dropped before the coin check is set; the other way round the check would be
    // cancelled too.
    cancelInvoke();
    invoke(&EnemieObject::AutoRemoveCoins, kCoinCheckSeconds);
    TaluneScript::publicCoins.push_back(self.ref());
    ActionPlayScreen_Script::enemiesKilled += 1;
    // Switches off the frame steps, so the coin neither walks nor changes its picture.
    setEnabled(false);
}

// The field keeps about a thousand coins at most: beyond that a coin goes at its next check.
void EnemieObject::AutoRemoveCoins() {
    // Each coin checks for itself: at 1001 the first to check goes and brings the count to 1000,
    // and the next one stays.
    if (ActionPlayScreen_Script::coinsCount <= kMostCoinsKept) {
        invoke(&EnemieObject::AutoRemoveCoins, kCoinCheckSeconds);
        return;
    }
    ActionPlayScreen_Script::coinsCount -= 1;
    // Taken off the list before the node goes, so that the list keeps no entry for a removed coin.
    std::erase(TaluneScript::publicCoins, node().ref());
    node().destroy();
    cancelInvoke();
}

} // namespace talune
