/*
 * Checks scripts of timed input in two steps: the text is parsed into commands or refused with a
 * TimedInputError, and a player then turns the commands into pointer, key and text input one frame
 * at a time. The helper play() joins the two, running a script against a scene until the player
 * has no frame left and noting what the input showed in each. Commands that take no frame reach
 * the test through callbacks, which share the same frame count, so their place between the frames
 * can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/TimedInput.h"

using namespace engine;

TEST(TimedInputParsing, ReadsEveryCommand) {
    const auto commands = parseTimedInput(
        "# a comment\n"
        "wait 12\n"
        "click Story Mode\n"
        "hold button1 1001\n"
        "tap 10 20.5\n"
        "key Return\n"
        "type Anna Maria\n"
        "\n"
        "shake\r\n"
        "dump\n"
        "screenshot out/first.png\n");
    ASSERT_EQ(commands.size(), 9u);
    EXPECT_EQ(commands[0].frames, 12);
    EXPECT_EQ(commands[1].text, "Story Mode");
    EXPECT_EQ(commands[2].text, "button1");
    EXPECT_EQ(commands[2].frames, 1001);
    EXPECT_FLOAT_EQ(commands[3].point.y, 20.5f);
    EXPECT_EQ(commands[4].text, "Return");
    EXPECT_EQ(commands[5].text, "Anna Maria");
    // Its line ends in \r\n; a carriage return left on the word would make it an unknown command.
    EXPECT_EQ(commands[6].kind, TimedInputCommand::Kind::Shake);
    EXPECT_EQ(commands[8].text, "out/first.png");
    EXPECT_EQ(commands[8].line, 11);
}

TEST(TimedInputParsing, RefusesBadLinesNamingTheLine) {
    // Each script comes with a piece its error message must contain. The limit is tried one step
    // above, at 2160001, and with a number too big for 32 bits.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait\n", "line 1"},
        {"wait -3\n", "line 1"},
        {"wait 2\nclick\n", "line 2"},
        {"hold button1\n", "line 1"},
        {"tap 1\n", "line 1"},
        {"key Hyper\n", "unknown key"},
        {"jump 3\n", "unknown command"},
        {"screenshot\n", "file name"},
        // Numbers from outside stay in range: nothing overflows or waits for ever.
        {"hold button1 2147483647\n", "from 0 to 2160000"},
        {"wait 99999999999\n", "frame count"},
        {"wait 2160001\n", "frame count"},
        {"tap nan 10\n", "coordinate"},
        {"tap 10 inf\n", "coordinate"},
        {"tap -1 10\n", "coordinate"},
        {"tap 10 1e30\n", "coordinate"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            parseTimedInput(text);
            // Does not leave the loop, so one script wrongly accepted does not hide the rest.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const TimedInputError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

namespace {
// What the input looked like in each frame the player prepared.
struct FrameLog {
    // One entry a frame, its words in a fixed order and each followed by a space; a frame without
    // input is an empty string.
    std::vector<std::string> frames;
    void record(const Input& in) {
        std::string s;
        if (in.pointerDown()) s += "down ";
        if (in.pointerHeld()) s += "held ";
        if (in.pointerUp()) s += "up ";
        if (in.keyDown(Key::Return)) s += "return ";
        if (!in.typedText().empty()) s += "typed:" + in.typedText() + " ";
        frames.push_back(s);
    }
};

FrameLog play(const std::string& script, Scene& scene, std::vector<std::string>* hooks = nullptr) {
    Input in;
    FrameLog log;
    TimedInputPlayer player(parseTimedInput(script),
                        {[&] { if (hooks) hooks->push_back("dump@" + std::to_string(log.frames.size())); },
                         [&](const std::string& f) { if (hooks) hooks->push_back(f); }});
    while (player.prepareFrame(scene, in)) {
        // Recorded before the frame is closed, while presses, releases and typed text still show;
        // the next frame must start without them.
        log.record(in);
        in.endFrame();
        in.beginFrame();
    }
    return log;
}
} // namespace

TEST(TimedInputPlaying, ClickPressesInOneFrameAndReleasesInTheNext) {
    Scene scene;
    Node::create("ok").size = {100, 40};
    const auto log = play("click ok\nwait 1\n", scene);
    // The click takes two frames and the wait adds one without input.
    EXPECT_EQ(log.frames, (std::vector<std::string>{"down held ", "up ", ""}));
}

TEST(TimedInputPlaying, HoldKeepsThePointerDownForNFrames) {
    Scene scene;
    Node::create("b");
    const auto log = play("hold b 3\n", scene);
    // The frame of the press is the first of the three, and the release comes in a fourth.
    EXPECT_EQ(log.frames, (std::vector<std::string>{"down held ", "held ", "held ", "up "}));
}

TEST(TimedInputPlaying, KeysTextAndInstantCommands) {
    Scene scene;
    std::vector<std::string> hooks;
    const auto log = play("dump\nkey Return\ntype abc\nscreenshot a.png\nwait 2\ndump\n", scene, &hooks);
    // The key takes two frames, the text one and the wait two. The final dump still runs although
    // no frame follows it.
    EXPECT_EQ(log.frames, (std::vector<std::string>{"return ", "", "typed:abc ", "", ""}));
    EXPECT_EQ(hooks, (std::vector<std::string>{"dump@0", "a.png", "dump@5"}));
}

TEST(TimedInputPlaying, ClickingANodeThatIsNotThereIsAnError) {
    Scene scene;
    auto& hidden = Node::create("hidden");
    hidden.setActive(false);
    // The parser knows no scene, so the error comes from the player when it looks for the node; an
    // inactive node counts as absent.
    EXPECT_THROW(play("click hidden\n", scene), TimedInputError);
    EXPECT_THROW(play("click nowhere\n", scene), TimedInputError);
}
