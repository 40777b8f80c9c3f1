/*
 * Turns the argument list into a CommandLine, or throws UsageError at the first argument it can't
 * accept. A single loop walks the arguments; options that take a value pull the next argument
 * through a small lambda sharing the loop's index, and number and size texts go through the
 * checking helpers first. A leading "settings" switches the mode, after which words that aren't
 * common options are gathered untouched for the settings command. Checks that concern two options
 * together wait until the loop has ended.
 */
#include "CommandLine.h"

#include <charconv>
#include <limits>

// Plain text, not built from the constants: when a limit such as engine::kMaxScreenSide or an
// accepted option changes, this has to be edited by hand.
const char* const kUsage =
    "usage: talune [options]\n"
    "       talune settings list | get KEY | set KEY int|float|string VALUE [--data-dir DIR]\n"
    "\n"
    "Opens the game in a window unless --headless is given.\n"
    "\n"
    "  --headless            no window, no sound device, no browser; fixed 1/60 s frames\n"
    "  --frames N            run at least N frames, then stop\n"
    "  --script FILE         play timed input: wait N, click NAME, hold NAME N, tap X Y,\n"
    "                        key NAME, type TEXT, shake, dump, screenshot FILE\n"
    "  --screenshot FILE.png write a picture of the screen after the last frame\n"
    "  --dump-scene          print the node tree as JSON after the last frame\n"
    "  --frame-times FILE    write the main thread's milliseconds of every frame, one a line\n"
    "  --renderer KIND       software or accelerated drawing in the window (default: by what\n"
    "                        the machine has: software where its only GL is software)\n"
    "  --window WxH          window (or headless screen) size in pixels, default 540x960,\n"
    "                        at most 4096 a side\n"
    "  --data-dir DIR        where the settings store and logs live\n"
    "  --resources DIR       the resources folder to load from\n"
    "  --lang WORD           start in this language (english, arabic, french, ...)\n"
    "  --seed N              seed of the game's chance (default: fixed headless, random in a window)\n"
    "  --setting KEY=VALUE   override a setting of the build for this run (repeatable)\n"
    "  --version             print the version\n"
    "  --help                print this text\n"
    "\n"
    "In the window: F11 toggles fullscreen, F2 shakes the phone, Escape goes back, M mutes\n"
    "all sound, R switches reading the story aloud, the arrows (or a controller's pad) move\n"
    "the focus and Return (or A) presses it. The window's size, place and fullscreen are\n"
    "kept for the next run.\n";

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// from_chars skips no spaces and takes no leading plus, and it stops at the first character that
// doesn't fit. Comparing ptr with the end therefore rejects "12a", while empty or overflowing text
// is caught through ec. Both bounds are inclusive.
long long parseWholeNumber(const std::string& option, const std::string& text, long long minimum, long long maximum) {
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || value < minimum || value > maximum)
        throw UsageError(option + " needs a whole number from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + ", not \"" + text + "\"");
    return value;
}

// Zero is refused as well as negatives. The narrowing cast keeps the value because maximum is
// itself an int.
int parsePositive(const std::string& option, const std::string& text, int maximum = kNoLimit) {
    return static_cast<int>(parseWholeNumber(option, text, 1, maximum));
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// isn't a whole number. A missing side is empty text and fails the same way.
void parseWindow(const std::string& text, engine::RunOptions& run) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw UsageError("--window needs WIDTHxHEIGHT, not \"" + text + "\"");
    run.width = parsePositive("--window", text.substr(0, x), engine::kMaxScreenSide);
    run.height = parsePositive("--window", text.substr(x + 1), engine::kMaxScreenSide);
    run.windowSizeChosen = true;
}

engine::RendererChoice parseRenderer(const std::string& text) {
    if (text == "software") return engine::RendererChoice::Software;
    if (text == "accelerated") return engine::RendererChoice::Accelerated;
    throw UsageError("--renderer needs software or accelerated, not \"" + text + "\"");
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    std::size_t i = 0;
    if (!args.empty() && args[0] == "settings") {
        cl.mode = CommandLine::Mode::Settings;
        i = 1;
    }
    // Steps i onto the value, so the loop's own ++i then moves past it. The returned reference
    // points into args.
    auto value = [&](const std::string& option) -> const std::string& {
        if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        // Bound to the option itself, so it still names the option in messages after value() has
        // moved i.
        const std::string& a = args[i];
        // The order of these tests matters: those above the Settings test work in both modes, and
        // below it each remaining word of a settings command is kept as it is, so a negative VALUE
        // such as -5 isn't refused as an unknown option.
        if (a == "--data-dir") cl.dataDir = value(a);
        else if (a == "--resources") cl.resourcesDir = value(a);
        else if (a == "--help" || a == "-h") cl.mode = CommandLine::Mode::Help;
        else if (a == "--version") cl.mode = CommandLine::Mode::Version;
        else if (cl.mode == CommandLine::Mode::Settings) cl.settingsArgs.push_back(a);
        else if (a == "--headless") cl.run.headless = true;
        else if (a == "--frames") cl.run.frames = parsePositive(a, value(a));
        else if (a == "--script") cl.run.script = value(a);
        else if (a == "--screenshot") cl.run.screenshot = value(a);
        else if (a == "--dump-scene") cl.run.dumpScene = true;
        else if (a == "--frame-times") cl.run.frameTimes = value(a);
        else if (a == "--window") parseWindow(value(a), cl.run);
        else if (a == "--renderer") cl.run.renderer = parseRenderer(value(a));
        else if (a == "--lang") cl.language = value(a);
        else if (a == "--seed")
            cl.run.seed = static_cast<std::uint32_t>(parseWholeNumber(a, value(a), 0, std::numeric_limits<std::uint32_t>::max()));
        else if (a == "--setting") {
            const std::string& kv = value(a);
            if (kv.find('=') == std::string::npos) throw UsageError("--setting needs KEY=VALUE, not \"" + kv + "\"");
            // Repeats add up here in the order given, whereas a repeated --lang or --seed replaces
            // the earlier one.
            cl.settingOverrides.push_back(kv);
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    // Tested after the loop because the two options may come in either order.
    if (cl.run.headless && cl.run.renderer == engine::RendererChoice::Accelerated)
        throw UsageError("--renderer accelerated needs a window: headless runs draw in software");
    return cl;
}
