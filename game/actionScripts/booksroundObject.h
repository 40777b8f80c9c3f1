#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace talune {

// The books circling the heroine, on the node "booksroundObjects" attached to the camera.
class booksroundObject : public engine::Behaviour {
public:
    int booksRoundCount = 0;
    float weaponSpeed = 1;
    float RotateSpeed = 2;        // radians per second at weaponSpeed 1
    float Radius = 2.5f;

    static std::vector<engine::Ref<engine::Node>> booksgroundObjectsList;
    static std::vector<float> booksgroundObjectsListAngle;

    void start() override;
    void update() override;
    void refreshList();
};

} // namespace talune
