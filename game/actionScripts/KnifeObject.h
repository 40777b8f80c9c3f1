#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace talune {

// The knives, on the node "knifesSpace": each pick throws that many more, alternately left
// and right; a knife that arrives is thrown again from the heroine.
class KnifeObject : public engine::Behaviour {
public:
    int ballPushCount = 0;
    float weaponSpeed = 0;        // flight speed is weaponSpeed x 100 + 30 units per second

    static std::vector<engine::Ref<engine::Node>> fireBallSpacesList;
    static std::vector<engine::Vec3> fireBallSpacesAimPositionList;

    void start() override;
    void update() override;
    void refreshList();
};

} // namespace talune
