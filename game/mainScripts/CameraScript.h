#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace talune {

// Moves the main camera, and with it the heroine attached to it, in an action play. A drag
// works as a floating stick anchored where the finger went down; without a touch the
// "Horizontal" and "Vertical" axes steer. One step per frame, at the play's speed.
class CameraScript : public engine::Behaviour {
public:
    static bool actionPlayScreenOn;  // the control works only while true

    bool isMouseClick = false;
    bool touchStart = false;
    engine::Vec2 pointA, pointB;
    engine::Vec2 direction;
    float aX = 0, aY = 0;
    float aOX = 0, aOY = 0;
    double maxWalk = 1048.6;

    // The camera keeps one control: attaching switches it on (adding it the first time),
    // detaching switches it off.
    static void attachTo(engine::Node& camera);
    static void detachFrom(engine::Node& camera);

    void start() override;
    void update() override;
    void movTalune(float x, float y);
    void moveCharacter(engine::Vec2 towards) { movTalune(towards.x, towards.y); }
};

} // namespace talune
