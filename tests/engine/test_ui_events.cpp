/*
 * Sends presses and releases through whole frames and checks which button handlers run, and in
 * what order. Each scene is built from a layer with images on it, some of them buttons; the input
 * is queued first and takes effect when a frame runs. Most handlers write to a journal shared by
 * the test, so a single list shows both what happened and what came first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "test_ui_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::ui::Button;
using namespace ui_test;

namespace {

// Can be called like a function, so handlers and frame steps can add to the same list in the order
// they run.
struct Journal {
    std::vector<std::string> entries;
    void operator()(const std::string& e) { entries.push_back(e); }
};

// The handlers run long after this returns, so they copy the name. The journal is only referred
// to, and has to live as long as the button can be pressed.
Button& buttonAt(Scene& scene, Node& layer, const std::string& name, Vec2 position, Journal& journal) {
    Node& node = imageNode(scene, name, layer, position, {100, 100});
    Button& button = node.addComponent<Button>();
    button.onPointerDown.add([&journal, name] { journal(name + " down"); });
    button.onPointerUp.add([&journal, name] { journal(name + " up"); });
    button.onClick.add([&journal, name] { journal(name + " click"); });
    return button;
}

TEST(ButtonClick, NeedsThePressAndTheReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        Vec2 press, release;
        std::vector<std::string> expected;
    };
    // Both buttons are 100 wide and stand 200 apart, so a release on B is clearly off A. A press
    // that began on nothing leaves A without even an "up" when it is released there.
    const Case cases[] = {
        {"press and release on A", {0, 0}, {10, 10}, {"A down", "A up", "A click"}},
        {"press on A, release on B", {0, 0}, {200, 0}, {"A down", "A up"}},
        {"press on A, release on nothing", {0, 0}, {0, 300}, {"A down", "A up"}},
        {"press on nothing, release on A", {0, 300}, {0, 0}, {}},
        {"press on the label of A", {0, -40}, {0, -40}, {"A down", "A up", "A click"}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a press from the case before cannot linger.
        Scene scene;
        engine::Input in;
        Journal journal;
        Node& layer = layerNode(scene, "Layer");
        Button& a = buttonAt(scene, layer, "A", {0, 0}, journal);
        buttonAt(scene, layer, "B", {200, 0}, journal);
        imageNode(scene, "label", a.node(), {0, -40}, {80, 20});  // no button of its own: A takes it
        pressAt(scene, in, c.press);
        // Pressed in the cases that start on A or its label, and in no other.
        EXPECT_EQ(a.isPressed(), (c.press == Vec2{0, 0} || c.press == Vec2{0, -40})) << c.what;
        releaseAt(scene, in, c.release);
        // The release ends the press wherever it happens, even when it makes no click.
        EXPECT_FALSE(a.isPressed()) << c.what;
        EXPECT_EQ(journal.entries, c.expected) << c.what;
    }
}

TEST(ButtonClick, PressAndReleaseInOneFrameClick) {
    Scene scene;
    engine::Input in;
    Journal journal;
    Node& layer = layerNode(scene, "Layer");
    buttonAt(scene, layer, "A", {0, 0}, journal);
    // Both are queued before the frame runs, so the release must not swallow the press.
    in.pointerPress(screenAt({0, 0}));
    in.pointerRelease(screenAt({0, 0}));
    engine::runFrame(scene, in);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A down", "A up", "A click"}));
}

TEST(ButtonClick, NotInteractableOrCoveredButtonsStayQuiet) {
    Scene scene;
    engine::Input in;
    Journal journal;
    Node& layer = layerNode(scene, "Layer");
    Button& a = buttonAt(scene, layer, "A", {0, 0}, journal);
    // Silences down and up as well as the click, since all three write to the journal.
    a.interactable = false;
    pressAt(scene, in, {0, 0});
    releaseAt(scene, in, {0, 0});
    EXPECT_TRUE(journal.entries.empty()) << "a button that cannot be pressed";
    a.interactable = true;
    // Made after A on the same layer, so it lies on top. It has no button either, but unlike the
    // label it is not a child of A, so the press does not pass on to A.
    imageNode(scene, "cover", layer, {0, 0}, {300, 300});
    pressAt(scene, in, {0, 0});
    releaseAt(scene, in, {0, 0});
    EXPECT_TRUE(journal.entries.empty()) << "an image over the button takes the pointer";
}

// Records when its frame step runs, next to the clicks.
class StepRecorder : public engine::Behaviour {
public:
    explicit StepRecorder(Journal& j) : journal(j) {}
    // Carries the frame number, so a step can be matched with the click of the same frame.
    void update() override { journal("step " + std::to_string(node().scene().frame())); }
    Journal& journal;
};

TEST(ButtonClick, ReachesItsHandlerBeforeTheFrameStepsOfThatFrame) {
    Scene scene;
    engine::Input in;
    Journal journal;
    Node& layer = layerNode(scene, "Layer");
    // Made before the button, so the click does not come first merely because its node is older.
    Node& host = scene.createNode("host");
    host.addComponent<StepRecorder>(journal);
    Node& buttonNode = imageNode(scene, "A", layer, {0, 0}, {100, 100});
    buttonNode.addComponent<Button>().onClick.add([&] { journal("click " + std::to_string(scene.frame())); });
    engine::runFrame(scene, in);  // frame 0: the recorder starts and steps
    in.pointerPress(screenAt({0, 0}));
    engine::runFrame(scene, in);  // frame 1
    in.pointerRelease(screenAt({0, 0}));
    engine::runFrame(scene, in);  // frame 2
    // The press in frame 1 leaves only the step; the click comes with the release in frame 2,
    // ahead of that frame's step.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"step 0", "step 1", "click 2", "step 2"}));
}

TEST(ButtonClick, AHandlerThatDestroysItsScreenIsSafe) {
    Scene scene;
    engine::Input in;
    Node& layer = layerNode(scene, "Layer");
    Node& buttonNode = imageNode(scene, "A", layer, {0, 0}, {100, 100});
    int clicks = 0;
    buttonNode.addComponent<Button>().onClick.add([&] {
        ++clicks;
        // Takes away the button, through its parent, while the button's own handler is still
        // running.
        layer.destroy();
    });
    pressAt(scene, in, {0, 0});
    releaseAt(scene, in, {0, 0});
    // The same place again: with the button gone nothing may answer, so the count stays at one.
    pressAt(scene, in, {0, 0});
    releaseAt(scene, in, {0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.find("A"), nullptr);
}

} // namespace
