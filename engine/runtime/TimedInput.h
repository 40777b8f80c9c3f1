#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class TimedInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a timed input script.
struct TimedInputCommand {
    enum class Kind { Wait, Click, Hold, Tap, Key, Type, Shake, Dump, Screenshot };
    Kind kind;
    std::string text;  // node name, key name, typed text or file
    int frames = 0;    // wait and hold
    Vec2 point;        // tap, in window pixels from the top-left corner
    int line = 0;
    Key key = Key::Return;  // key
};

// The longest wait or hold of one script line: ten hours of frames.
inline constexpr int kMostScriptFrames = 10 * 60 * 60 * 60;

// Reads a script: one command a line, blank lines and lines starting with "#" ignored.
//   wait N | click NAME | hold NAME N | tap X Y | key NAME | type TEXT | shake | dump |
//   screenshot FILE
// Frame counts run from 0 to kMostScriptFrames, tap coordinates from 0 to the largest
// screen side. Throws TimedInputError naming the line for anything else.
std::vector<TimedInputCommand> parseTimedInput(const std::string& text);

// Plays a script into the input, one frame at a time. Before each frame the engine asks
// for that frame's input; commands that take no time (dump, screenshot) run at once through
// the hooks, showing the state after the frames played so far.
class TimedInputPlayer {
public:
    struct Hooks {
        std::function<void()> dump;
        std::function<void(const std::string&)> screenshot;
    };

    TimedInputPlayer(std::vector<TimedInputCommand> commands, Hooks hooks);

    // Sets up the input of the coming frame. Returns false once the script is over (and
    // gives no input any more). Throws TimedInputError when a named node cannot be found.
    bool prepareFrame(Scene& scene, Input& input);

private:
    void begin(Scene& scene, Input& input, const TimedInputCommand& command);
    std::vector<TimedInputCommand> commands_;
    Hooks hooks_;
    std::size_t next_ = 0;
    int frame_ = 0;   // frames of the current command played so far
    int count_ = 0;   // frames the current command takes
    std::function<void(Input&)> first_, last_;
};

// Where a node's centre is on the screen, in pixels from the bottom-left corner.
Vec2 screenPointOf(const class Node& node, const Input& input);

} // namespace engine
