/*
 * Turns script commands into input spread over frames. For each command begin sets count_, the
 * frames it takes, and the actions first_ and last_; prepareFrame, called before each frame, runs
 * first_ on frame 0 and last_ on the final one. A command whose count_ is 0 takes no frame, so the
 * same call goes on to the next.
 */
#include "engine/runtime/TimedInput.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTree.h"

namespace engine {
Vec2 screenPointOf(const Node& node, const Input& input) {
    // Where the UI draws and hit-tests it: its centre within its layer, the layer centred on
    // the screen.
    return ui::layerToScreen(ui::layerTransform(node).apply({0, 0}),
                             {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
}

TimedInputPlayer::TimedInputPlayer(std::vector<TimedInputCommand> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void TimedInputPlayer::begin(Scene& scene, Input& in, const TimedInputCommand& c) {
    // Cleared for every command, or a wait would repeat the press and release of the click before
    // it.
    frame_ = 0;
    count_ = 0;
    first_ = last_ = nullptr;
    // The point is copied into both actions, so the release lands where the press did even if the
    // node has moved since.
    auto pressAt = [this](Vec2 point, int frames) {
        count_ = frames;
        first_ = [point](Input& i) { i.pointerPress(point); };
        last_ = [point](Input& i) { i.pointerRelease(point); };
    };
    auto centreOf = [&](const std::string& name) {
        Node* node = scene.find(name);
        if (!node)
            throw TimedInputError("script line " + std::to_string(c.line) + ": no active node named \"" + name + "\" at frame " + std::to_string(scene.frame()));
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
        // Scripts count y from the top, the input from the bottom: on a 960-pixel screen y 100
        // becomes 860.
        pressAt({c.point.x, static_cast<float>(in.screenHeight()) - c.point.y}, 2);
        break;
    case TimedInputCommand::Kind::Key: {
        const Key key = c.key;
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
            // With count_ 2 a click presses on frame 0 and releases on frame 1.
            if (frame_ == 0 && first_) first_(in);
            else if (frame_ == count_ - 1 && last_) last_(in);
            ++frame_;
            return true;
        }
        if (next_ >= commands_.size()) return false;
        // next_ moves on before begin runs, so a command that throws is not tried again.
        begin(scene, in, commands_[next_++]);
    }
}

} // namespace engine
