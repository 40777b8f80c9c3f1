#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// What a story option button or a level-map card leads to; it only carries data.
class TaluneObject : public engine::Behaviour {
public:
    // The story step the button leads to, in decimal; "0" leads nowhere.
    std::string stepAction;
    // What a map card holds: empty for a level card, a picture path for a photo or weapon
    // card, a fight record for a boss card.
    std::string imgPath;
};
