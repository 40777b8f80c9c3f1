/*
 * Runs one frame's stages in a fixed order, each relying on the ones before.
 */
#include "engine/runtime/Frame.h"

#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/WorldPointer.h"

namespace engine {

void runFrame(Scene& scene, Input& in) {
    mainThread().drain();
    // Taps made here from keys go out with this same frame's pointer events.
    focusNavigation().step(scene, in);
    ui::dispatchPointerEvents(scene, in);
    world::dispatchPointerEvents(scene, in, ui::pressTakenByUi(), ui::releaseTakenByUi());
    scene.step();
    in.endFrame();
    in.beginFrame();
}

} // namespace engine
