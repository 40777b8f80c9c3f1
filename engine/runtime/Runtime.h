#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
    std::string title;          // the window's title
    bool headless = false;
    std::optional<int> frames;  // run at least this many frames
    int width = 540;
    int height = 960;
    std::string script;         // timed input file
    std::string screenshot;     // PNG written after the last frame
    bool dumpScene = false;     // node tree printed after the last frame
    // The seed of the game's chance; unset: a fixed one headless, the device's entropy in
    // a window.
    std::optional<std::uint32_t> seed;
};

// Runs the game: a resizable window drawn at 60 frames per second, or headless with no
// window and no sound device. `buildScene` fills the empty scene, at start and whenever a
// scene reload is asked for. The platform (settings, resources, services) must be set up
// before. Returns the process exit code.
int runGame(const RunOptions& options, const std::function<void()>& buildScene);

// The user's data folder for an application.
std::string defaultDataDir(const std::string& application);

} // namespace engine
