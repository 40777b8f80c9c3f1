#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace talune {

// The fireballs of an action play, on the node "fireballSpace". Each pick adds a batch of
// 4 x picks fireballs, one every 0.1 s. They fly from the heroine in pairs of opposite
// directions, 10 units out, and start again from her; one that hit a ghost is hidden until
// then.
class FireballObject : public engine::Behaviour {
public:
    int ballPushCount = 0;
    float weaponSpeed = 0;        // flight speed is weaponSpeed x 100 + 5 units per second
    bool firstLoadRefreshList = true;
    float objectCount = 0;        // fireballs still to make in the running batch
    engine::Vec2 lastRandom;      // the unpaired direction, or (0, 0)

    static std::vector<engine::Ref<engine::Node>> fireBallSpacesList;
    static std::vector<engine::Vec3> fireBallSpacesAimPositionList;

    void start() override;
    void update() override;
    void refreshList();

private:
    engine::Vec2 nextDirection();
    void launch(engine::Node& ball, engine::Vec3& aim);
};

} // namespace talune
