#include "game/playScripts/PlatformAccess.h"

#include "engine/services/Platform.h"

namespace talune {

engine::SettingsStore& settingsStore() { return engine::platform().settings.get(); }

float displayDpi() { return engine::platform().device.get().displayDpi(); }

engine::ReviewPrompt* reviewPrompt() {
    engine::Platform& platform = engine::platform();
    return platform.reviewPrompt ? &platform.reviewPrompt.get() : nullptr;
}

} // namespace talune
