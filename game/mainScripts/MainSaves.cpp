#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/SaveNotice.h"

namespace {
constexpr double kSaveNoticeSeconds = 5;
constexpr int kSaveRetryFrames = 3 * engine::Scene::kFramesPerSecond;
} // namespace

// The store keeps every change in memory while its file cannot be written, so the player
// loses nothing as long as one later save gets through: the game keeps trying on its own,
// even when the player does nothing that saves.
void Main::update() {
    engine::SettingsStore& settings = *engine::platform().settings;
    if (!settings.saveFailing()) {
        saveNoticeShown_ = false;
        return;
    }
    if (!saveNoticeShown_) {
        saveNoticeShown_ = true;
        framesToSaveRetry_ = kSaveRetryFrames;
        saveNotice_ = engine::refOf(talune::buildSaveNotice());
        invoke(&Main::hideSaveNotice, kSaveNoticeSeconds);
    }
    if (--framesToSaveRetry_ > 0) return;
    framesToSaveRetry_ = kSaveRetryFrames;
    settings.save();
}

void Main::hideSaveNotice() {
    if (auto* notice = saveNotice_.get()) notice->destroy();
}
