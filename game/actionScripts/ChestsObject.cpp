/*
 * Keeps a chest near the heroine by means of a timer that sets itself again at each tick. The
 * start empties the two static lists, finds the layer, sets the timer going and adds the chest.
 * Each tick animates the chest, measures its distance to the camera and replaces it once it is
 * reached, too far off or gone. The lists run in parallel, so every change is made to both at the
 * same index.
 */
#include "game/actionScripts/ChestsObject.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"

namespace talune {
namespace {

constexpr double kTickSeconds = 0.1;
// The depth of 3 is part of this distance, so the chest opens within about 1.1 units across the
// field: the root of 3.2 x 3.2 - 3 x 3.
constexpr float kOpenDistance = 3.2f;     // 3D, chest at depth 3 and camera at 0
constexpr float kForgetDistance = 30;
constexpr float kRing = 1.4f;             // times the camera's half-height
constexpr int kFramesPerKind = 10;        // the sheet holds a kind of chest per row of ten
constexpr int kKinds = 3;
constexpr int kFramesShown = 5;

} // namespace

void ChestsObject::start() {
    toolsSpritesList.clear();
    toolsSpritesListIndexs.clear();
    placeUnderPlayLayer(node(), theMain, canvasHeight, canvasWidth);
    // The list is still empty here, so this call only starts the timer; the chest added next gets
    // its picture at the first tick.
    toolsAnimation();
    add();
}

// Goes on while the play is paused. A chest reached opens a level-up view; one left far
// behind is placed again around the heroine.
void ChestsObject::toolsAnimation() {
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    for (std::size_t i = 0; i < toolsSpritesList.size();) {
        engine::Node* chest = toolsSpritesList[i].get();
        auto& frames = toolsSpritesListIndexs[i];
        // Runs from first to last and round again: with 10, 14 as bounds, 14 is followed by 10.
        frames[0] = frames[0] + 1 > frames[2] ? frames[1] : frames[0] + 1;
        if (chest) {
            if (auto* sprite = chest->getComponent<engine::world::WorldSprite>()) {
                sprite->setSprite("drawable/actionGame/tools/Chests");
                sprite->frame = frames[0];
            }
        }
        // A chest whose node no longer exists counts as too far away, so its entry is dropped and
        // replaced like any other.
        const float d = chest ? engine::Vec3::distance(chest->worldPosition(), camera) : kForgetDistance + 1;
        if (d < kOpenDistance) ActionPlayScreen_Script::selectWeaponsViewFunctionShow = true;
        if (d < kOpenDistance || d > kForgetDistance) {
            if (chest) chest->destroy();
            toolsSpritesList.erase(toolsSpritesList.begin() + static_cast<std::ptrdiff_t>(i));
            toolsSpritesListIndexs.erase(toolsSpritesListIndexs.begin() + static_cast<std::ptrdiff_t>(i));
            add();
            // The index stays put because the erase has moved the next entry into this place.
            continue;
        }
        ++i;
    }
    invoke(&ChestsObject::toolsAnimation, kTickSeconds);
}

void ChestsObject::add() {
    engine::Node& chest = engine::Node::create("Chests_Close", &node());
    chest.localScale = {5, 5, 1};
    chest.addComponent<engine::world::WorldSprite>().sortingOrder = -400;
    // A draw of exactly 3 would point past the last kind, hence the min. A draw of 2.4 gives kind
    // 2, with frames 20 to 24.
    const int first = kFramesPerKind * std::min(static_cast<int>(engine::randomRange(0.0f, 3.0f)), kKinds - 1);
    toolsSpritesList.push_back(chest.ref());
    toolsSpritesListIndexs.push_back({first, first, first + kFramesShown - 1});
    const engine::Vec3 camera = actionCameraNode().worldPosition();
    const engine::Vec2 d = randomDirection() * (kRing * actionCamera().orthographicHalfHeight);
    chest.setWorldPosition({camera.x + d.x, camera.y + d.y, 3});
}

} // namespace talune
