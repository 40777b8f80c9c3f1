#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/WorldSprite.h"

namespace talune {

// A ghost of the action play (tag "enemies"). It appears on a ring just outside the view,
// walks to the node it follows (the camera, and so the heroine), hurts her while it touches
// her and loses strength to her weapons and her aura. At no strength left it explodes and
// becomes a coin; the same node then lies on the field as one. From level 11 two ordinary
// ghosts that touch fade out, each making way for a new one.
class EnemieObject : public engine::Behaviour {
public:
    engine::Ref<engine::Node> objectFollow;
    std::string ghostImageName = "ghosta";
    engine::Ref<engine::world::WorldSprite> buttonImage1;
    float speed = 1;               // walking speed is speed + 5 units per second
    float enemieMaxPower = 15;
    float enemiePower = 15;
    float enemieScale = 1;
    bool isRightMove = true;
    int walkAnimation_image = 0;
    int frames = 0;
    bool isTouchTalune = false;
    bool screamingHitReady = true;
    float removeByAlpha = 1;
    int DestoryAnimation_CallTime = 0;  // explosion frame; above 0 the ghost is dying
    engine::Ref<engine::Node> healthObject, healthBar;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Node& other) override;
    void onTriggerExit2D(engine::Node& other) override;

    void TouchEnemieAction(engine::Node& other);
    void RemoveWhiteEffect();
    void DestoryAnimation();
    void AutoRemoveCoins();

private:
    void build();
    void step();
    void walkFrameAndSide();
    void fade();
    void hit(const std::string& tag, engine::Node* weapon);
    void die();
    void becomeCoin();
};

} // namespace talune
