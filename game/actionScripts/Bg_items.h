#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace talune {

// The grass field of an action play, on the node "BgItems": 41 x 41 tiles joined edge to
// edge, centred on the origin, built once. The grass changes with the level.
class Bg_items : public engine::Behaviour {
public:
    int actionGameLevel = 0;
    std::string bgPathName;
    int maxBackgroundItem = -20;
    int aLoopCount = -20, aLoopRow = -20;
    engine::Ref<engine::Node> lastBg_Big;

    static engine::Ref<engine::ui::UILayer> theMain;
    static float canvasHeight, canvasWidth;

    void start() override;
    void addBig();
};

// The grass picture of a level.
std::string grassPictureOf(int level);

} // namespace talune
