#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace talune {

// A chest's current, first and last frame of its animation on the sheet.
using ChestFrames = std::array<int, 3>;

// The treasure chest of an action play, on the node "ChestsObjects": always one, on the ring
// just outside the view. Walking onto it opens a level-up view; walking far from it places
// a new one around the heroine.
class ChestsObject : public engine::Behaviour {
public:
    static std::vector<engine::Ref<engine::Node>> toolsSpritesList;
    static std::vector<ChestFrames> toolsSpritesListIndexs;  // per chest, same order
    static engine::Ref<engine::ui::UILayer> theMain;
    static float canvasHeight, canvasWidth;

    void start() override;
    void toolsAnimation();
    void add();
};

} // namespace talune
