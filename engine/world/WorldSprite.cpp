/*
 * Works out which picture a sprite shows from the scene's frame number alone. Nothing is advanced
 * per frame: animate notes the start frame, and shownAt derives the picture from the distance to
 * it.
 */
#include "engine/world/WorldSprite.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::world {

void WorldSprite::animate(std::vector<SpriteFrame> frames, float framesPerSecond, bool loop) {
    animation_ = {std::move(frames), framesPerSecond, loop, node().scene().frame()};
}

WorldSprite::Shown WorldSprite::shownAt(std::uint64_t sceneFrame) const {
    const auto& frames = animation_.frames;
    if (frames.empty()) return {sprite_, frame};
    // The frame numbers are unsigned, so a frame before the start would wrap to a huge distance;
    // it counts as 0 instead.
    const double elapsed = sceneFrame > animation_.startFrame
                               ? static_cast<double>(sceneFrame - animation_.startFrame) / Scene::kFramesPerSecond
                               : 0.0;
    // Counted from whole frames, a picture that is due in a frame shows in that frame.
    const double step = std::floor(std::max(0.0, elapsed * animation_.framesPerSecond) * (1 + 1e-12));
    const auto count = static_cast<double>(frames.size());
    // With 3 pictures, step 7 gives index 1 when looping and 2 when not.
    const double index = animation_.loop ? std::fmod(step, count) : std::min(step, count - 1);
    const SpriteFrame& shown = frames[static_cast<std::size_t>(index)];
    return {shown.picture, shown.frame};
}

} // namespace engine::world
