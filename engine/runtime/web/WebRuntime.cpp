// The game in the browser: the page's animation frames drive the loop, since a page that
// looped on its own would never hand the browser a moment to draw or to deliver events.
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/runtime/GameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// A display slower than the game is caught up by at most this many game frames at once;
// past that (a tab in the background) the game slows down rather than racing.
constexpr double kMostFramesAtOnce = 4;

// Tells the page how long the main thread worked on this animation frame and how many game
// frames it played, and marks the first frame drawn, for the page's own performance
// timeline. The count of game frames lets a test wait for game time on a slow machine.
EM_JS(void, pageFrameDone, (double milliseconds, int first, int gameFrames), {
    var times = Module.taluneFrameTimes || (Module.taluneFrameTimes = []);
    if (times.length < 100000) times.push(milliseconds);
    Module.taluneGameFrames = (Module.taluneGameFrames || 0) + gameFrames;
    if (first) performance.mark('talune-first-frame');
});

// The page's text field for a phone's on-screen keyboard, wanted while a text entry of the
// game has the keyboard.
EM_JS(void, pageTextEntry, (int wanted), { Module.taluneTextEntry(wanted); });

struct WebRun {
    std::unique_ptr<GameLoop> loop;
    double lastTick = 0;
    // Game frames due: the game counts 1/60 s a frame whatever the display's rate.
    double owedFrames = 1;
    bool drawn = false;
    bool typing = false;
};

void followTextEntry(WebRun& run) {
    const bool typing = ui::keyboardFocus() != nullptr;
    if (typing == run.typing) return;
    run.typing = typing;
    pageTextEntry(typing);
}

void stop(WebRun& run) {
    emscripten_cancel_main_loop();
    run.loop->finish();
}

void onAnimationFrame(void* data) {
    auto& run = *static_cast<WebRun*>(data);
    const double start = emscripten_get_now();
    if (run.lastTick > 0) run.owedFrames += (start - run.lastTick) * Scene::kFramesPerSecond / 1000.0;
    run.lastTick = start;
    run.owedFrames = std::min(run.owedFrames, kMostFramesAtOnce);
    try {
        int advanced = 0;
        // Rounded, so a display at the game's own rate runs one frame each time despite jitter.
        while (run.owedFrames > 0.5) {
            const GameLoop::Step step = run.loop->advance();
            if (step == GameLoop::Step::Over) {
                stop(run);
                return;
            }
            if (step == GameLoop::Step::Hidden) return;
            run.owedFrames -= 1;
            ++advanced;
        }
        if (advanced == 0) return;
        run.loop->present();
        followTextEntry(run);
        persistChangedFiles();
        pageFrameDone(emscripten_get_now() - start, !run.drawn, advanced);
        run.drawn = true;
    } catch (const std::exception& e) {
        logError(e.what());
        emscripten_cancel_main_loop();
    }
}

} // namespace

// What the page's text field hands over between frames; the next frame reads it as typed.
extern "C" EMSCRIPTEN_KEEPALIVE void talune_type_text(const char* text) { input().typeText(text); }
extern "C" EMSCRIPTEN_KEEPALIVE void talune_press_backspace() {
    input().keyPress(Key::Backspace);
    input().keyRelease(Key::Backspace);
}

std::string defaultDataDir(const std::string&) { return webPersistentFolder; }

int runGame(const RunOptions& options, const std::function<void()>& buildScene) {
    // Lives as long as the page: the browser calls back into it after this function is gone.
    auto* run = new WebRun;
    try {
        run->loop = std::make_unique<GameLoop>(options, buildScene);
    } catch (const std::exception& e) {
        logError(e.what());
        delete run;
        return 1;
    }
    // Never returns: the browser's frames call the loop from here on.
    emscripten_set_main_loop_arg(onAnimationFrame, run, 0, true);
    return 0;
}

} // namespace engine
