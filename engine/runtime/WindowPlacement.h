#pragma once
#include <vector>

namespace engine {

class SettingsStore;

// Where the player left the window: its size and place when not fullscreen, and whether it
// was fullscreen. Kept in the settings store between runs.
struct WindowPlacement {
    int x = 0, y = 0;  // top-left corner on the desktop
    int width = 0, height = 0;
    bool positioned = false;  // x and y are known; otherwise the desktop centres the window
    bool fullscreen = false;
};

// A monitor's usable part of the desktop.
struct DesktopArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The placement kept in the store. A size chosen for this run (the command line's) wins over
// the kept one; with no kept size, the chosen or default size is used.
WindowPlacement keptWindowPlacement(const SettingsStore& store, int width, int height, bool sizeChosen);
// Writes the placement into the store (the caller saves the store).
void keepWindowPlacement(SettingsStore& store, const WindowPlacement& placement);

// The placement made to fit the monitors there are now: a window kept on a monitor that is no
// longer there is centred again, and one bigger than its monitor shrinks to it, so the
// player always gets a window that can be seen and grabbed.
WindowPlacement fitOnDesktop(WindowPlacement placement, const std::vector<DesktopArea>& monitors);

} // namespace engine
