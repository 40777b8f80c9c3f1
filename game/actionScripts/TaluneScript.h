#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/WorldSprite.h"

namespace talune {

// The heroine of an action play, on the node "taluneCenter" (tag "talune"). She is attached
// to the camera and so always stands in the middle of the view. She walks in place, shows
// her health and power bars, her shield and screaming aura and the fog over the view; the
// enemies touching her cost her health every 0.2 s, and below zero the play is lost. Each
// frame she also draws in, collects and counts the coins near her.
class TaluneScript : public engine::Behaviour {
public:
    float TaluneHealth = 0;
    float TaluneHealthMax = 100;
    float TaluneHealthPerSecond = 0;
    float TaluneXP = 0;            // power since the last level-up
    float TaluneXPMax = 5;         // power the next level-up needs
    float collectCoinsDistence = 0;  // extra reach of the coin attraction
    engine::Ref<engine::Node> healthBar, powerBar;
    engine::Ref<engine::Node> shieldImage;
    engine::Ref<engine::Node> talune_screaming;
    engine::Ref<engine::world::WorldSprite> screenViewColorS;  // the fog
    int fogCountup = 1;
    int walkAnimation_image = 0;
    int frames = 0;

    // Enemies whose box touches hers; they add and remove themselves.
    static std::vector<engine::Ref<engine::Node>> enemiesAttachTalune;
    // Coins on the field.
    static std::vector<engine::Ref<engine::Node>> publicCoins;
    static engine::Ref<engine::world::WorldSprite> buttonImage2;  // her picture

    void start() override;
    void update() override;
    void taluneAttachCheck();
    void updateTaluneItems();
    // Redraws the bars from the health and the power.
    void redrawHealthBar();
    void redrawPowerBar();

private:
    void buildBars();
    void buildFog();
    void collectCoins();
    void collect(engine::Node& coin);
};

} // namespace talune
