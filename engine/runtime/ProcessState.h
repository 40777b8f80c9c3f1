#pragma once

namespace engine {

// Puts everything the engine keeps for the whole process back to its state at program
// start: no services and no platform installed (their threads joined), the main-thread
// queue empty, the input untouched, the chance seeded afresh from the device's entropy,
// no keyboard focus and no press under way, the mixer closed with no clip cached, no font
// or picture loaded, the packaged resources for assets, and the log without listener.
// For a process that runs one game after another, as a test binary does; it refuses to
// run while a scene is alive (std::logic_error), since a live scene still uses that state.
void resetProcessState();

} // namespace engine
