#include "engine/runtime/ProcessState.h"

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSwitches.h"
#include "engine/audio/Speech.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UILayer.h"

namespace engine {

void resetProcessState() {
    if (Scene::exists()) throw std::logic_error("the process state cannot be reset while a scene is alive");
    // The services use the platform's HTTP client, and both may still have threads that
    // post to the main-thread queue: they go first, then the queue is emptied.
    setServices(nullptr);
    setPlatform(nullptr);
    setSpeaker(nullptr);
    mainThread().reset();
    input() = Input{};
    focusNavigation() = FocusNavigation{};
    seedRandomFromEntropy();
    ui::resetEventSystem();
    ui::UILayer::restartCreationOrder();
    audio().reset();
    pauseAllSound(false);
    muteAllSound(false);
    render::FontCache::shared().reset();
    render::SpriteStore::shared().reset();
    render::useAssetResources(nullptr);
    resetLog();
}

} // namespace engine
