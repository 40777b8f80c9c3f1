// The in-app review prompt, asked for at most once per installation.
#include "engine/platform/SettingsStore.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/PlayScreen_Script.h"

namespace talune {

engine::Routine PlayScreen_Script::reviewManager() {
    engine::SettingsStore& settings = settingsStore();
    if (settings.getString("review") == "review") co_return;
    // Marked before the prompt is asked anything, so that even a failed request is never
    // repeated, in any slot.
    settings.setString("review", "review");
    settings.save();
    if (!_reviewManager) co_return;

    const auto request = _reviewManager->requestReviewFlow();
    const engine::ReviewRequestResult requested = co_await engine::waitFor(request);
    if (requested.isError) co_return;
    _playReviewInfo = requested.info;
    const auto launch = _reviewManager->launchReviewFlow(*_playReviewInfo);
    const engine::ReviewLaunchResult launched = co_await engine::waitFor(launch);
    if (!launched.isError) _playReviewInfo.reset();
}

} // namespace talune
