// Playing without a pointer: the focus moves by the arrows to what a tap would reach, Return
// taps it as a finger would, and nothing shows until a key is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/ScrollView.h"
#include "test_ui_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Three buttons in a row at the top, one below the middle one, on a 540 x 960 screen.
struct Board {
    Scene scene;
    Input& in = input();
    Node& layer = layerNode(scene, "layer");
    std::vector<std::string> clicks;

    Board() {
        in.setScreenSize(540, 960);
        button("left", {-150, 200});
        button("middle", {0, 200});
        button("right", {150, 200});
        button("below", {0, -100});
    }

    Node& button(const std::string& name, Vec2 at, Node* parent = nullptr) {
        Node& node = imageNode(scene, name, parent ? *parent : layer, at, {100, 60});
        node.addComponent<ui::Button>().onClick.add([this, name] { clicks.push_back(name); });
        return node;
    }

    // One key pressed and released over two frames, as a script's `key` gives it.
    void key(Key k) {
        in.keyPress(k);
        runFrame(scene, in);
        in.keyRelease(k);
        runFrame(scene, in);
    }

    std::string focus() const {
        Node* node = focusNavigation().focused();
        return node && focusNavigation().frame(scene, in) ? node->name : "";
    }
};

// The game's side: whether a frame's update saw Escape pressed.
struct EscapeWatch : Behaviour {
    bool seen = false;
    void update() override { seen = seen || input().keyDown(Key::Escape); }
};

} // namespace

TEST(FocusNavigation, ArrowsMoveToTheNearestButtonThatWayFromTheTopLeftOne) {
    Board b;
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.focus(), "") << "nothing shows before a key is used";
    const std::pair<Key, const char*> moves[] = {
        {Key::Down, "left"},     // the first arrow only shows the frame, on the top-left button
        {Key::Right, "middle"}, {Key::Right, "right"},
        {Key::Right, "right"},   // nothing further that way
        {Key::Down, "below"},    // down and to the side, the nearest below
        {Key::Up, "middle"},     // straight above wins over the sides
        {Key::Left, "left"},
    };
    for (const auto& [k, expected] : moves) {
        b.key(k);
        EXPECT_EQ(b.focus(), expected);
    }
    EXPECT_TRUE(b.clicks.empty()) << "moving presses nothing";
}

TEST(FocusNavigation, ReturnTapsTheFramedButtonAndIsNotSeenByTheGame) {
    Board b;
    b.in.keyPress(Key::Return);
    runFrame(b.scene, b.in);
    b.in.keyRelease(Key::Return);
    runFrame(b.scene, b.in);
    EXPECT_TRUE(b.clicks.empty()) << "before the frame shows, Return is the game's";

    b.key(Key::Right);  // shows the frame on "left"
    b.key(Key::Right);
    b.in.keyPress(Key::Return);
    runFrame(b.scene, b.in);
    EXPECT_FALSE(b.in.keyDown(Key::Return));
    EXPECT_TRUE(b.clicks.empty()) << "pressed in this frame, released in the next, as a tap";
    b.in.keyRelease(Key::Return);
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"middle"}));
    b.key(Key::Accept);  // a controller's A
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"middle", "middle"}));
}

TEST(FocusNavigation, WhatAnOverlayCoversIsOutOfReachAndAPointerHidesTheFrame) {
    Board b;
    // A dialog over the top row, with a button of its own.
    Node& dialog = imageNode(b.scene, "dialog", b.layer, {0, 200}, {540, 200});
    b.button("ok", {0, 200}, &dialog);
    b.key(Key::Down);
    EXPECT_EQ(b.focus(), "ok") << "the covered row cannot be reached";
    b.key(Key::Left);
    EXPECT_EQ(b.focus(), "ok");
    b.key(Key::Down);
    EXPECT_EQ(b.focus(), "below");

    pressAt(b.scene, b.in, {250, -400});
    EXPECT_EQ(b.focus(), "") << "a pointer press hides the frame";
}

TEST(FocusNavigation, AButtonShownAgainInItsPlaceIsFramedAgainByItself) {
    Board b;
    b.key(Key::Down);
    b.key(Key::Right);
    Node& middle = *b.scene.find("middle");
    middle.setActive(false);
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.focus(), "");
    middle.setActive(true);
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.focus(), "middle");
}

TEST(FocusNavigation, ArrowsKeptByTheGameMoveNothingAndLeaveItTheControllersAWhileReturnStillPresses) {
    Board b;
    b.key(Key::Down);
    Node& steering = b.scene.createNode("steering");
    auto& keeps = steering.addComponent<ui::KeepsArrowKeys>();
    b.key(Key::Right);
    EXPECT_EQ(b.focus(), "left");
    b.in.keyPress(Key::Right);
    runFrame(b.scene, b.in);
    EXPECT_TRUE(b.in.keyHeld(Key::Right)) << "the game still has its arrow";
    b.in.keyRelease(Key::Right);
    runFrame(b.scene, b.in);
    b.key(Key::Return);
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"left"}));
    b.in.keyPress(Key::Accept);
    focusNavigation().step(b.scene, b.in);
    EXPECT_TRUE(b.in.keyDown(Key::Accept)) << "a controller's A stays the game's fire button";
    runFrame(b.scene, b.in);
    b.in.keyRelease(Key::Accept);
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"left"}));
    keeps.setEnabled(false);
    b.key(Key::Right);
    EXPECT_EQ(b.focus(), "middle");
    keeps.setEnabled(true);
    steering.setActive(false);
    b.key(Key::Right);
    EXPECT_EQ(b.focus(), "right") << "kept only from an active node";
}

// A long list in a scroll view, with a corner button below the view: the arrows scroll the
// list on before the focus leaves it, so every item can be reached, and only at the list's
// end does the focus go to the corner.
TEST(FocusNavigation, ArrowsScrollALongListBeforeLeavingItForAButtonBesideIt) {
    Scene scene;
    Input& in = input();
    in.setScreenSize(540, 960);
    Node& layer = layerNode(scene, "layer");
    std::vector<std::string> clicks;
    auto button = [&](const std::string& name, Node& parent, Vec2 at) {
        imageNode(scene, name, parent, at, {100, 60})
            .addComponent<ui::Button>()
            .onClick.add([&clicks, name] { clicks.push_back(name); });
    };
    // A 540 x 600 view over 2000 units of content, its top shown; items 100 apart.
    Node& viewNode = scene.createNode("view", &layer);
    viewNode.size = {540, 600};
    viewNode.localPosition = {0, 100, 0};
    auto& view = viewNode.addComponent<ui::ScrollView>();
    Node& content = imageNode(scene, "content", viewNode, {0, -700}, {540, 2000});
    view.setContent(content);
    for (int i = 0; i < 20; ++i) button("item" + std::to_string(i), content, {0, 950 - 100 * static_cast<float>(i)});
    button("corner", layer, {220, -440});
    runFrame(scene, in);

    auto focus = [] { return focusNavigation().focused() ? focusNavigation().focused()->name : ""; };
    std::vector<std::string> seen;
    for (int press = 0; press < 60 && focus() != "corner"; ++press) {
        in.keyPress(Key::Down);
        runFrame(scene, in);
        in.keyRelease(Key::Down);
        runFrame(scene, in);
        if (seen.empty() || seen.back() != focus()) seen.push_back(focus());
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "corner");
    EXPECT_EQ(seen[seen.size() - 2], "item19") << "the last item before the corner";
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0) << "scrolled to the end";
    EXPECT_TRUE(clicks.empty());
}

TEST(FocusNavigation, EscapeTapsTheTopmostWayBackATapReachesAndIsNotSeenByTheGame) {
    Board b;
    b.scene.find("right")->addComponent<ui::WayBack>();
    // A backdrop wider than the screen over everything, closed by a tap on itself: it can
    // only be tapped where it shows, around the panel in its middle.
    Node& backdrop = imageNode(b.scene, "backdrop", b.layer, {0, 0}, {1080, 960});
    backdrop.addComponent<ui::Button>().onClick.add([&] {
        b.clicks.push_back("backdrop");
        backdrop.setActive(false);
    });
    backdrop.addComponent<ui::WayBack>();
    imageNode(b.scene, "panel", backdrop, {0, 0}, {400, 600}).addComponent<ui::Button>();

    auto& game = b.scene.createNode("game").addComponent<EscapeWatch>();
    b.in.keyPress(Key::Escape);
    runFrame(b.scene, b.in);
    EXPECT_FALSE(game.seen);
    EXPECT_TRUE(b.clicks.empty()) << "pressed in this frame, released in the next, as a tap";
    b.in.keyRelease(Key::Escape);
    runFrame(b.scene, b.in);
    EXPECT_EQ(b.clicks, std::vector<std::string>{"backdrop"}) << "the overlay closes first";

    b.key(Key::Escape);
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"backdrop", "right"})) << "then the screen's own way back";
    EXPECT_EQ(b.focus(), "") << "Back shows no focus frame";
}

TEST(FocusNavigation, AWayBackThatTakesNoPressLeavesEscapeToTheGame) {
    Board b;
    Node& right = *b.scene.find("right");
    right.addComponent<ui::WayBack>();
    right.getComponent<ui::Button>()->interactable = false;
    auto& game = b.scene.createNode("game").addComponent<EscapeWatch>();
    b.in.keyPress(Key::Escape);
    runFrame(b.scene, b.in);
    EXPECT_TRUE(game.seen) << "nothing took it";
    b.in.keyRelease(Key::Escape);
    runFrame(b.scene, b.in);
    right.getComponent<ui::Button>()->interactable = true;
    runFrame(b.scene, b.in);
    EXPECT_TRUE(b.clicks.empty()) << "a press it ignored is not kept for later";
}
