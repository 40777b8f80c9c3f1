/*
 * Looks up the settings, the display density and the review prompt through the engine on each
 * call; only the review prompt is tested for presence first.
 */
#include "game/playScripts/PlatformAccess.h"

#include "engine/platform/Platform.h"
#include "engine/services/Services.h"

namespace talune {

engine::SettingsStore& settingsStore() { return engine::platform().settings.get(); }

float displayDpi() { return engine::platform().device.get().displayDpi(); }

engine::ReviewPrompt* reviewPrompt() {
    engine::Services& services = engine::services();
    return services.reviewPrompt ? &services.reviewPrompt.get() : nullptr;
}

} // namespace talune
