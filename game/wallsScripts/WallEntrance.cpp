#include "game/wallsScripts/WallEntrance.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {

void WallEntrance::update() {
    if (!engine::input().pointerDown() || !pressLandsOnThePicture()) return;
    const std::uint64_t frame = node().scene().frame();
    knocks_ = knocks_ > 0 && frame - lastKnockFrame_ <= kMostFramesBetweenKnocks ? knocks_ + 1 : 1;
    lastKnockFrame_ = frame;
    // The first knock may be the start of the way in: the wall's pictures are decoded
    // while the others come, so the frame that opens it does not wait for them.
    if (knocks_ == 1) expectWallScreen(node());
    if (knocks_ < kKnocks) return;

    knocks_ = 0;
    node().destroy();
    openWallScreen();
}

// Only the start screen's own picture takes a knock: a press on a button, on the slot view
// or on the language menu is theirs.
bool WallEntrance::pressLandsOnThePicture() const {
    const engine::Node* hit = engine::ui::hitTest(node().scene(), engine::input().pointerPosition());
    return hit && hit->parent() == &node() && hit->name == "Image";
}

} // namespace talune
