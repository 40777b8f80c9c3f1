#pragma once

namespace talune {

// Puts every static field of the game's classes (Main's shared state, the screens' own)
// back to the value it holds at program start, for a process that runs the game more
// than once, as a test binary does. The fields keep no owner of a scene's nodes, so this
// may run with or without a scene.
void resetSharedState();

} // namespace talune
