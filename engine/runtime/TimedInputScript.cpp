// The reader of timed input scripts, apart from their player: it takes text from outside
// and needs nothing of the scene.
#include <charconv>
#include <sstream>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/TimedInput.h"

namespace engine {
namespace {

TimedInputError lineError(int line, const std::string& what) {
    return TimedInputError("script line " + std::to_string(line) + ": " + what);
}

// The whole word must be the number: "12x" stops before the end, an empty word gives no digits and
// a number too big for an int sets ec, so all three are refused.
int parseCount(const std::string& word, int line) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < 0 || value > kMostScriptFrames)
        throw lineError(line, "\"" + word + "\" is not a frame count from 0 to " + std::to_string(kMostScriptFrames));
    return value;
}

float parseCoordinate(const std::string& word, int line) {
    float value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Written as !(value >= 0) because from_chars reads "nan", for which that comparison is false;
    // "inf" is caught by the upper bound.
    if (word.empty() || ec != std::errc{} || ptr != end || !(value >= 0) || value > kMaxScreenSide)
        throw lineError(line, "\"" + word + "\" is not a coordinate from 0 to " + std::to_string(kMaxScreenSide));
    return value;
}

// Takes what follows the verb, without its leading spaces. Spaces inside or at the end are kept,
// and a line with nothing more gives an empty string.
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(' ');
    return first == std::string::npos ? "" : rest.substr(first);
}

// Names match exactly, capitals included; a missing name arrives empty and is refused like an
// unknown one.
Key keyNamed(const std::string& name, int line) {
    static const std::pair<const char*, Key> names[] = {
        {"Return", Key::Return}, {"KeypadEnter", Key::KeypadEnter}, {"Escape", Key::Escape},
        {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
        {"Space", Key::Space}, {"Backspace", Key::Backspace}, {"Fire", Key::Fire}, {"Accept", Key::Accept},
        {"Mute", Key::Mute}, {"ReadAloud", Key::ReadAloud}};
    for (auto& [n, k] : names)
        if (name == n) return k;
    throw lineError(line, "unknown key \"" + name + "\"");
}

} // namespace

// The first bad line throws, so a caller gets the whole script or nothing. Node names are not
// looked up here, only when the command is played.
std::vector<TimedInputCommand> parseTimedInput(const std::string& text) {
    std::vector<TimedInputCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank lines and comments are skipped, so errors name the line as an
        // editor shows it.
        ++number;
        // getline drops only the newline; the carriage return of a Windows line end would
        // otherwise become part of a name or typed text.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream in(raw);
        std::string verb;
        if (!(in >> verb) || verb[0] == '#') continue;
        // Starts as a wait, which the wait branch relies on; the other branches set their own
        // kind.
        TimedInputCommand c{TimedInputCommand::Kind::Wait, "", 0, {}, number};
        if (verb == "wait") {
            std::string n;
            in >> n;
            c.frames = parseCount(n, number);
        } else if (verb == "click" || verb == "hold") {
            std::string rest = restOfLine(in);
            if (verb == "hold") {
                // The count is the last word, so a name may hold spaces: "hold Play Button 30"
                // gives "Play Button" and 30.
                const auto space = rest.find_last_of(' ');
                if (space == std::string::npos) throw lineError(number, "hold needs a node name and a frame count");
                c.frames = parseCount(rest.substr(space + 1), number);
                // Searching back from that space also drops a run of several spaces before the
                // count.
                rest = rest.substr(0, rest.find_last_not_of(' ', space) + 1);
                c.kind = TimedInputCommand::Kind::Hold;
            } else {
                c.kind = TimedInputCommand::Kind::Click;
            }
            if (rest.empty()) throw lineError(number, verb + " needs a node name");
            c.text = rest;
        } else if (verb == "tap") {
            std::string x, y;
            in >> x >> y;
            c.kind = TimedInputCommand::Kind::Tap;
            c.point = {parseCoordinate(x, number), parseCoordinate(y, number)};
        } else if (verb == "key") {
            in >> c.text;
            c.key = keyNamed(c.text, number);
            c.kind = TimedInputCommand::Kind::Key;
        } else if (verb == "type") {
            c.kind = TimedInputCommand::Kind::Type;
            c.text = restOfLine(in);
        } else if (verb == "shake") {
            c.kind = TimedInputCommand::Kind::Shake;
        } else if (verb == "dump") {
            c.kind = TimedInputCommand::Kind::Dump;
        } else if (verb == "screenshot") {
            c.kind = TimedInputCommand::Kind::Screenshot;
            c.text = restOfLine(in);
            if (c.text.empty()) throw lineError(number, "screenshot needs a file name");
        } else {
            throw lineError(number, "unknown command \"" + verb + "\"");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

} // namespace engine
