#include "engine/runtime/TimedInput.h"

#include <charconv>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

TimedInputError lineError(int line, const std::string& what) {
    return TimedInputError("script line " + std::to_string(line) + ": " + what);
}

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
    if (word.empty() || ec != std::errc{} || ptr != end || !(value >= 0) || value > kMaxScreenSide)
        throw lineError(line, "\"" + word + "\" is not a coordinate from 0 to " + std::to_string(kMaxScreenSide));
    return value;
}

std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(' ');
    return first == std::string::npos ? "" : rest.substr(first);
}

Key keyNamed(const std::string& name, int line) {
    static const std::pair<const char*, Key> names[] = {
        {"Return", Key::Return}, {"KeypadEnter", Key::KeypadEnter}, {"Escape", Key::Escape},
        {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
        {"Space", Key::Space}, {"Backspace", Key::Backspace}, {"Fire", Key::Fire}};
    for (auto& [n, k] : names)
        if (name == n) return k;
    throw lineError(line, "unknown key \"" + name + "\"");
}

} // namespace

std::vector<TimedInputCommand> parseTimedInput(const std::string& text) {
    std::vector<TimedInputCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream in(raw);
        std::string verb;
        if (!(in >> verb) || verb[0] == '#') continue;
        TimedInputCommand c{TimedInputCommand::Kind::Wait, "", 0, {}, number};
        if (verb == "wait") {
            std::string n;
            in >> n;
            c.frames = parseCount(n, number);
        } else if (verb == "click" || verb == "hold") {
            std::string rest = restOfLine(in);
            if (verb == "hold") {
                const auto space = rest.find_last_of(' ');
                if (space == std::string::npos) throw lineError(number, "hold needs a node name and a frame count");
                c.frames = parseCount(rest.substr(space + 1), number);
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
            keyNamed(c.text, number);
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

Vec2 screenPointOf(const Node& node, const Input& input) {
    // Where the UI draws and hit-tests it: its centre within its layer, the layer centred on
    // the screen.
    return ui::layerToScreen(ui::layerTransform(node).apply({0, 0}),
                             {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
}

TimedInputPlayer::TimedInputPlayer(std::vector<TimedInputCommand> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void TimedInputPlayer::begin(Scene& scene, Input& in, const TimedInputCommand& c) {
    frame_ = 0;
    count_ = 0;
    first_ = last_ = nullptr;
    auto pressAt = [this](Vec2 point, int frames) {
        count_ = frames;
        first_ = [point](Input& i) { i.pointerPress(point); };
        last_ = [point](Input& i) { i.pointerRelease(point); };
    };
    auto centreOf = [&](const std::string& name) {
        Node* node = scene.find(name);
        if (!node)
            throw lineError(c.line, "no active node named \"" + name + "\" at frame " + std::to_string(scene.frame()));
        return screenPointOf(*node, in);
    };
    switch (c.kind) {
    case TimedInputCommand::Kind::Wait:
        count_ = c.frames;
        break;
    case TimedInputCommand::Kind::Click:
        pressAt(centreOf(c.text), 2);
        break;
    case TimedInputCommand::Kind::Hold:
        // Held through N frames, let go in the frame after.
        pressAt(centreOf(c.text), c.frames + 1);
        break;
    case TimedInputCommand::Kind::Tap:
        pressAt({c.point.x, static_cast<float>(in.screenHeight()) - c.point.y}, 2);
        break;
    case TimedInputCommand::Kind::Key: {
        const Key key = keyNamed(c.text, c.line);
        count_ = 2;
        first_ = [key](Input& i) { i.keyPress(key); };
        last_ = [key](Input& i) { i.keyRelease(key); };
        break;
    }
    case TimedInputCommand::Kind::Type:
        count_ = 1;
        first_ = [text = c.text](Input& i) { i.typeText(text); };
        break;
    case TimedInputCommand::Kind::Shake:
        count_ = 1;
        first_ = [](Input& i) { i.startShake(); };
        break;
    case TimedInputCommand::Kind::Dump:
        if (hooks_.dump) hooks_.dump();
        break;
    case TimedInputCommand::Kind::Screenshot:
        if (hooks_.screenshot) hooks_.screenshot(c.text);
        break;
    }
}

bool TimedInputPlayer::prepareFrame(Scene& scene, Input& in) {
    for (;;) {
        if (frame_ < count_) {
            if (frame_ == 0 && first_) first_(in);
            else if (frame_ == count_ - 1 && last_) last_(in);
            ++frame_;
            return true;
        }
        if (next_ >= commands_.size()) return false;
        begin(scene, in, commands_[next_++]);
    }
}

} // namespace engine
