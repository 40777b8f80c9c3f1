#include "engine/core/Node.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionRules.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/actionScripts/EnemieObject.h"
#include "game/actionScripts/TaluneScript.h"

namespace talune {
namespace {

constexpr float kCoinFlightSpeed = 20;  // units per second

} // namespace

// Coins near the heroine are drawn in and then collected; this goes on while the play is
// paused. A coin gone meanwhile is passed over.
void TaluneScript::collectCoins() {
    const engine::Vec3 here = node().worldPosition();
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    const std::vector<engine::Ref<engine::Node>> coins = publicCoins;
    for (const auto& entry : coins) {
        engine::Node* coin = entry.get();
        if (!coin || coin->destroyRequested()) continue;
        const float d = engine::Vec3::distance(here, coin->worldPosition());
        if (coin->tag == "coins") {
            if (d < coinAttractionDistance(collectCoinsDistence)) coin->tag = "coinsFollow";
            continue;
        }
        if (coin->tag != "coinsFollow") continue;
        if (d < kCoinCollectDistance) collect(*coin);
        else moveToward(*coin, {camera.x, camera.y, coin->worldPosition().z}, kCoinFlightSpeed * frameSeconds());
    }
}

// A full bar asks for a level-up; the next one needs more power, the more views were opened.
void TaluneScript::collect(engine::Node& coin) {
    std::erase(publicCoins, coin.ref());
    coin.destroy();
    ActionPlayScreen_Script::coinsScore += 1;
    ActionPlayScreen_Script::coinsCount -= 1;
    if (const auto* enemy = coin.getComponent<EnemieObject>()) TaluneXP += coinPower(enemy->enemieMaxPower);
    if (TaluneXP > TaluneXPMax) {
        TaluneXP -= TaluneXPMax;
        TaluneXPMax += xpMaxGrowth(ActionPlayScreen_Script::showSelectWeaponsTime);
        ActionPlayScreen_Script::selectWeaponsViewFunctionShow = true;
    }
    ActionPlayScreen_Script::playClick = "drawable/actionGame/mp3/get_coin01";
    redrawPowerBar();
}

} // namespace talune
