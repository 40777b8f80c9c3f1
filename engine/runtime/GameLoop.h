#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TimedInput.h"

namespace engine {

// SDL and its image and font libraries, and the sound, open for as long as a run lasts.
class MediaLibraries {
public:
    explicit MediaLibraries(const RunOptions& options);
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;
};

// One run of the game, stepped a frame at a time by whoever keeps the clock: the desktop's
// own loop, or the browser's animation frames, which cannot be waited for in a loop.
class GameLoop {
public:
    // Opens the libraries and the display and builds the scene; throws when one cannot start.
    GameLoop(const RunOptions& options, std::function<void()> buildScene);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    enum class Step { Ran, Hidden, Over };
    // One game frame: events, timed input, the frame itself, and a scene reload when one was
    // asked for. Hidden, with no frame run, while the window is hidden; Over, with nothing
    // run, once the run is over: the window was closed, or the script and the frames asked
    // for are done.
    Step advance();
    // A hidden window waits for its events instead of turning over empty frames.
    void waitWhileHidden() const { display_.waitWhileHidden(); }
    // Draws the scene, with the focus frame where keys have moved it, and shows it.
    void present();
    // The screenshot and the scene dump asked for at the end of the run.
    void finish();

    int frames() const { return frames_; }

private:
    void draw();
    void screenshot(const std::string& file);

    RunOptions options_;
    std::function<void()> buildScene_;
    MediaLibraries libraries_;
    Display display_;
    render::Renderer renderer_;
    Scene scene_;
    std::unique_ptr<TimedInputPlayer> player_;
    bool scriptRunning_ = false;
    int frames_ = 0;
};

} // namespace engine
