/*
 * Pauses sound and tells the scene once on each change between hidden and shown; a repeated call
 * in the same state returns early.
 */
#include "engine/runtime/WindowVisibility.h"

#include "engine/audio/SoundSwitches.h"
#include "engine/core/Scene.h"

namespace engine {

void WindowVisibility::hide(Scene& scene) {
    if (hidden_) return;
    hidden_ = true;
    pauseAllSound(true);
    scene.broadcastPause(true);
}

void WindowVisibility::show(Scene& scene) {
    if (!hidden_) return;
    hidden_ = false;
    pauseAllSound(false);
    scene.broadcastPause(false);
}

} // namespace engine
