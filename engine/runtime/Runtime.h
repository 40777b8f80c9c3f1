#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// How the window draws: by what the machine has (an accelerated renderer on a real GPU,
// the software one where the only GL is itself software), or forced one way.
enum class RendererChoice { ByMachine, Software, Accelerated };
// The largest window or headless screen side, in pixels: the software renderer and a
// screenshot hold the whole screen in memory, four bytes a pixel.
inline constexpr int kMaxScreenSide = 4096;
// The largest timed input script, in bytes.
inline constexpr std::size_t kMaxScriptBytes = 1u << 20;

struct RunOptions {
    std::string title;          // the window's title
    bool headless = false;
    RendererChoice renderer = RendererChoice::ByMachine;  // a window's; headless draws in software
    std::optional<int> frames;  // run at least this many frames
    int width = 540;
    int height = 960;
    // The size was asked for (the command line's), so it wins over the size kept from the
    // last run; the window's place and fullscreen are kept all the same.
    bool windowSizeChosen = false;
    std::string script;         // timed input file
    std::string screenshot;     // PNG written after the last frame
    bool dumpScene = false;     // node tree printed after the last frame
    // Where the main thread's time of every frame (input, game step, drawing, presenting;
    // not the wait for the next frame) is written, one figure in milliseconds a line.
    std::string frameTimes;
    // The seed of the game's chance; unset: a fixed one headless, the device's entropy in
    // a window.
    std::optional<std::uint32_t> seed;
};

// Runs the game: a resizable window drawn at 60 frames per second, or headless with no
// window and no sound device. `buildScene` fills the empty scene, at start and whenever a
// scene reload is asked for. The platform (settings, resources, services) must be set up
// before. Returns the process exit code; a screen side beyond kMaxScreenSide, or a script
// that cannot be read whole, ends the run at once with an error.
int runGame(const RunOptions& options, const std::function<void()>& buildScene);

// The user's data folder for an application.
std::string defaultDataDir(const std::string& application);

} // namespace engine
