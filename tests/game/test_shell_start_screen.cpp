/*
 * Checks the start screen: its layout, translated labels, animated pictures, and what its buttons
 * and keys lead to. Each test creates a ShellScene, opens the screen, runs the frame in which it
 * builds itself, then acts and runs an exact number of frames. Time is measured in frames, with 60
 * to the second, so the counts in the tests include the frames used up by clicks and key presses.
 * Choices reach the screen as clicks, as keys or as names posted into Main::ButtonClicked, and the
 * outcome is read from the nodes and the screen objects held by Main.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UILayer.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/StartScreen_Script.h"
#include "test_shell_harness.h"

using namespace shell_test;
using talune::StartScreen_Script;

namespace {

// Needs an open start screen, as nothing here checks for an empty one. The reference ends with the
// screen, so fetch it again after a change.
StartScreen_Script& startScreen() {
    return *Main::StartScreen_Object->getComponent<StartScreen_Script>();
}

// Opens the start screen and runs its first frame, in which it builds itself.
StartScreen_Script& openStartScreen(ShellScene& s) {
    // The qualifier is needed: the plain name would find this helper and not the route that opens
    // the screen.
    talune::openStartScreen();
    s.frames();
    return startScreen();
}

// Window size in pixels, then the layer expected from it.
struct WindowCase {
    int width, height;
    float w, h;  // the layer after the square rule
};

// Names the case by its window size in GoogleTest's output.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class StartScreenLayout : public ::testing::TestWithParam<WindowCase> {};

TEST_P(StartScreenLayout, PlacesTheFourButtonsRightOfCentreInTheSquaredLayer) {
    const WindowCase& c = GetParam();
    ShellScene s("english", c.width, c.height);
    openStartScreen(s);
    engine::Node& screen = s.node("StartScreen");
    EXPECT_EQ(screen.getComponent<engine::ui::UILayer>()->size(), (engine::Vec2{c.w, c.h}));
    // The script keeps the layer size in static members too, and both must agree with the layer.
    EXPECT_EQ(StartScreen_Script::canvasWidth, c.w);
    EXPECT_EQ(StartScreen_Script::canvasHeight, c.h);

    struct Expected {
        const char* name;
        // Distance below the centre in button heights. Steps of 1.15 leave a gap of 0.15 of a
        // height between neighbours.
        float step;
        const char* label;
        engine::Color colour;
    };
    const Expected buttons[] = {
        {"button1", 0, "Story Mode", {1, 1, 1, 1}},
        {"button2", 1.15f, "Cards Mode", {0.4f, 0.9f, 0.7f, 1}},
        {"button3", 2.3f, "Action Mode", {186.0f / 255, 58.0f / 255, 58.0f / 255, 1}},
        {"button4", 3.45f, "About Us", {58.0f / 255, 61.0f / 255, 252.0f / 255, 1}},
    };
    for (const Expected& e : buttons) {
        engine::Node& button = s.node(e.name);
        EXPECT_EQ(button.parent(), &screen) << e.name;
        // In the 1280 x 720 window the layer is 720 x 720, so a button is 360 x 90 and centred at
        // x = 180, its left edge on the middle of the screen. "button4" then lies at y = -3.45 *
        // 90 = -310.5, which keeps its lower edge at -355.5, inside the layer's -360.
        EXPECT_EQ(button.size, (engine::Vec2{c.w / 2, c.h / 8})) << e.name;
        EXPECT_FLOAT_EQ(button.localPosition.x, c.w / 4) << e.name;
        EXPECT_FLOAT_EQ(button.localPosition.y, -e.step * c.h / 8) << e.name;
        EXPECT_EQ(labelOf(button), e.label);
        EXPECT_EQ(button.childNamed("myText")->getComponent<engine::ui::Text>()->color, e.colour) << e.name;
    }

    engine::Node& background = s.node("Image");
    // The picture is 50 wider than the layer, 25 past each side if centred.
    EXPECT_EQ(background.size, (engine::Vec2{c.w + 50, c.h}));
    EXPECT_EQ(spriteOf(background), "drawable/firstscreenbackgroundeay1");
    EXPECT_TRUE(background.getComponent<engine::ui::Image>()->flipX);
    for (const char* cover : {"waitingAnimationBackground", "waitingAnimationImage"}) {
        // Looked up through the parent, because the covers are inactive at first and s.node would
        // throw.
        engine::Node* node = screen.childNamed(cover);
        ASSERT_NE(node, nullptr) << cover;
        EXPECT_FALSE(node->activeSelf()) << cover;
        EXPECT_EQ(node->size, (engine::Vec2{c.w + 50, c.h})) << cover;
    }
    // Later children draw on top: the waiting covers hide everything, the menu included.
    const auto& children = screen.children();
    EXPECT_EQ(children.back()->name, "waitingAnimationImage");
    EXPECT_EQ(children[children.size() - 2]->name, "waitingAnimationBackground");
}

// A portrait window keeps its size, a landscape one is cut to a square of its height, and the
// square one is the border between the two.
INSTANTIATE_TEST_SUITE_P(Windows, StartScreenLayout, ::testing::Values(
    WindowCase{540, 960, 540, 960}, WindowCase{1280, 720, 720, 720}, WindowCase{600, 600, 600, 600}));

// Uses the shell fixture, which has translations for just these four labels.
TEST(StartScreenLabels, AreTranslatedIntoTheCurrentLanguage) {
    ShellScene s("french");
    openStartScreen(s);
    EXPECT_EQ(labelOf(s.node("button1")), "Mode histoire");
    EXPECT_EQ(labelOf(s.node("button2")), "Mode cartes");
    EXPECT_EQ(labelOf(s.node("button3")), "Mode action");
    EXPECT_EQ(labelOf(s.node("button4")), "À propos");
}

// The frames (counted from the screen's first frame) in which the picture changed, and the
// picture shown from then on.
std::vector<std::pair<int, std::string>> pictureChanges(ShellScene& s, engine::Node& node, int frameCount) {
    std::vector<std::pair<int, std::string>> changes;
    // Read before the loop, so a change in frame 2 is already noticed.
    std::string shown = spriteOf(node);
    // Starts at 2 because the caller has already run frame 1.
    for (int frame = 2; frame <= frameCount; ++frame) {
        s.frames();
        // The assignment inside the call records the new picture and also makes it the one to
        // compare with from now on.
        if (spriteOf(node) != shown) changes.emplace_back(frame, shown = spriteOf(node));
    }
    return changes;
}

TEST(StartScreenBackground, ChangesInThe18thFrameThenEvery8AndWrapsAfter41) {
    ShellScene s;
    openStartScreen(s);
    // Runs exactly to frame 18 + 8 * 41 = 346, the frame of the last expected change: one at frame
    // 18 and 41 more after it.
    const auto changes = pictureChanges(s, s.node("Image"), 18 + 8 * 41);
    ASSERT_EQ(changes.size(), 42u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, 18 + 8 * static_cast<int>(i)) << "change " << i;
        // Picture 1 is shown from the start, so change 0 brings picture 2 and change 39 picture
        // 41. Change 40 gives 42, which wraps to 1, and change 41 shows picture 2 again.
        const int number = static_cast<int>(i) % 41 + 2;
        EXPECT_EQ(changes[i].second, "drawable/firstscreenbackgroundeay" + std::to_string(number > 41 ? number - 41 : number));
    }
}

// A language and the full address its readers should be sent to.
struct LinkCase {
    const char* language;
    const char* link;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.language; }

class StartScreenWebSite : public ::testing::TestWithParam<LinkCase> {};

TEST_P(StartScreenWebSite, AboutUsOpensTheSiteInTheReadersDirectory) {
    ShellScene s(GetParam().language);
    // A recognisable marker that must turn up after the question mark in the opened link. It is
    // set after the scene exists and before the screen opens.
    Main::resultEncoding = "SCRAMBLED";
    StartScreen_Script& screen = openStartScreen(s);
    // A real click: the start screen must see it before its control panel empties the
    // mailbox in the same frame.
    s.click("button4");
    EXPECT_EQ(s.platform().device().openedUrls, std::vector<std::string>{GetParam().link});
    s.click("button4");
    EXPECT_EQ(s.platform().device().openedUrls.size(), 1u) << "a second press at once opens it no second time";
    const auto events = s.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "click_about_us"), 1);
    // The ignored second press must still be taken out of the mailbox, or it would act once clicks
    // come back.
    EXPECT_EQ(Main::ButtonClicked, "");
    EXPECT_TRUE(s.has("StartScreen"));
    // The second click already took two frames, one for the press and one for the release. With 57
    // more that makes 59 since the first click ended, and the single frame below is the 60th.
    s.frames(57);
    EXPECT_FALSE(screen.MouseClickingEnable) << "clicks come back a second after the link";
    s.frames(1);
    EXPECT_TRUE(screen.MouseClickingEnable);
}

// English readers get the root of the site, the others a directory of their language.
INSTANTIATE_TEST_SUITE_P(Languages, StartScreenWebSite, ::testing::Values(
    LinkCase{"english", "https://www.talune.example/?SCRAMBLED"},
    LinkCase{"arabic", "https://www.talune.example/ar/?SCRAMBLED"},
    LinkCase{"french", "https://www.talune.example/fr/?SCRAMBLED"}));

TEST(StartScreenStory, WaitsOneAndAHalfSecondsUnderTheWaitingAnimationThenOpensTheStory) {
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    // Held as a Ref so that the last check can see the script destroyed; a plain reference would
    // dangle by then.
    const engine::Ref<StartScreen_Script> screen = engine::refOf(openStartScreen(s));
    // What the save slot view asks for once a slot is chosen.
    Main::ButtonClicked = "button1_2";
    s.frames();
    // The lookup finds active nodes only, so finding the cover proves that it is now shown.
    engine::Node& waiting = s.node("waitingAnimationImage");
    EXPECT_TRUE(s.has("waitingAnimationBackground"));
    EXPECT_EQ(spriteOf(waiting), "drawable/loading_firstscreen_1");

    // Frames counted from the one that started the wait; 90 frames later the story opens.
    const auto changes = pictureChanges(s, waiting, 90);
    // One change in each even frame from 2 to 90 makes 45.
    ASSERT_EQ(changes.size(), 45u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, 2 + 2 * static_cast<int>(i)) << "every second frame";
        // The 39 pictures wrap the same way: change 37 shows picture 39, change 38 gives 40 and so
        // picture 1, and change 39 shows picture 2.
        const int number = static_cast<int>(i) % 39 + 2;
        EXPECT_EQ(changes[i].second, "drawable/loading_firstscreen_" + std::to_string(number > 39 ? number - 39 : number));
    }
    EXPECT_TRUE(s.has("StartScreen")) << "still waiting 89 frames later";
    EXPECT_FALSE(Main::PlayScreen_Object);
    // The 90th frame after the start of the wait. It destroys the start screen, so the waiting
    // node must not be used below this line.
    s.frames();
    EXPECT_FALSE(Main::StartScreen_Object);
    ASSERT_TRUE(Main::PlayScreen_Object);
    EXPECT_EQ(Main::PlayScreen_Object->name, "PlayScreen");
    EXPECT_FALSE(screen) << "the start screen is gone with its node";
}

// One way to choose something: act performs it and taken tells whether it had an effect. Each case
// needs its own test of that, since one opens a link, one a screen and one a view.
struct ChoiceAfterAFight {
    const char* name;
    std::function<void(ShellScene&)> act;
    std::function<bool(ShellScene&)> taken;
};

void PrintTo(const ChoiceAfterAFight& c, std::ostream* os) { *os << c.name; }

class StartScreenAfterAFight : public ::testing::TestWithParam<ChoiceAfterAFight> {};

// A lost fight opens the start screen under the player's finger: the fire button stands
// over "About Us" and "Action Mode", and a late press must not leave the game.
TEST_P(StartScreenAfterAFight, TakesNoChoiceInItsFirstSecond) {
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    // Calls the route directly, because the helper above passes no delay. The argument is the time
    // in seconds during which choices are ignored.
    talune::openStartScreen(1.0);
    s.frames();
    GetParam().act(s);
    // Act has run its own frames, so a choice that got through would show by now.
    EXPECT_FALSE(GetParam().taken(s));
    EXPECT_TRUE(s.has("StartScreen"));
    // A full second of frames on top of those already spent, so the same act now falls after the
    // pause.
    s.frames(60);
    GetParam().act(s);
    EXPECT_TRUE(GetParam().taken(s)) << "a second later the screen takes it";
}

// The checks follow the kind of choice: a link leaves the start screen in place, Action Mode fills
// its own screen object, and Return opens the view of save slots.
INSTANTIATE_TEST_SUITE_P(Choices, StartScreenAfterAFight, ::testing::Values(
    ChoiceAfterAFight{"About Us", [](ShellScene& s) { s.click("button4"); },
                      [](ShellScene& s) { return !s.platform().device().openedUrls.empty(); }},
    ChoiceAfterAFight{"Action Mode", [](ShellScene& s) { s.click("button3"); },
                      [](ShellScene&) { return static_cast<bool>(Main::MainActionPlayScreen_Object); }},
    ChoiceAfterAFight{"Return", [](ShellScene& s) { s.key(engine::Key::Return); },
                      [](ShellScene& s) { return s.has("SelectSlotView_StartScreen"); }}));

// What a player does, named for the test's report.
struct PlayerAction {
    const char* name;
    std::function<void(ShellScene&)> act;
};

void PrintTo(const PlayerAction& c, std::ostream* os) { *os << c.name; }

class StartScreenStoryOpening : public ::testing::TestWithParam<PlayerAction> {};

// An impatient press during the waiting animation must neither lift the animation nor
// turn the story's delayed opening into another screen.
TEST_P(StartScreenStoryOpening, IgnoresChoicesMadeUnderTheWaitingAnimation) {
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    openStartScreen(s);
    Main::ButtonClicked = "button1_2";
    // Well inside the wait of 90 frames, so the covers are up when the action comes.
    s.frames(10);
    GetParam().act(s);
    EXPECT_TRUE(s.has("waitingAnimationImage"));
    EXPECT_TRUE(s.has("waitingAnimationBackground"));
    EXPECT_FALSE(s.has("SelectSlotView_StartScreen"));
    // The choice must be dropped and not kept, or it would be carried out later.
    EXPECT_EQ(Main::ButtonClicked, "");
    // With the 10 frames before and at least one in the action, 101 or more have run, enough for
    // the wait to end even though the action came in between.
    s.frames(90);
    EXPECT_FALSE(Main::StartScreen_Object);
    ASSERT_TRUE(Main::PlayScreen_Object);
    // Would be filled if the posted "button2" had replaced the story as the screen to open.
    EXPECT_FALSE(Main::MainCardPlayScreen_Object);
    EXPECT_FALSE(s.has("SelectSlotView_StartScreen"));
}

// The buttons are posted by name, so the choice reaches the mailbox whatever lies over the button
// on the screen.
INSTANTIATE_TEST_SUITE_P(Inputs, StartScreenStoryOpening, ::testing::Values(
    PlayerAction{"Return", [](ShellScene& s) { s.key(engine::Key::Return); }},
    PlayerAction{"keypad Enter", [](ShellScene& s) { s.key(engine::Key::KeypadEnter); }},
    PlayerAction{"story button posted", [](ShellScene& s) { Main::ButtonClicked = "button1"; s.frames(); }},
    PlayerAction{"cards button posted", [](ShellScene& s) { Main::ButtonClicked = "button2"; s.frames(); }}));

// Counts the direct children, so it can tell two views from one, which a lookup by name cannot.
int slotViewsOn(engine::Node& screen) {
    return static_cast<int>(std::count_if(screen.children().begin(), screen.children().end(), [](const auto& child) {
        return child->name == "SelectSlotView_StartScreen";
    }));
}

class StartScreenSlotView : public ::testing::TestWithParam<PlayerAction> {};

TEST_P(StartScreenSlotView, OpensOverTheStartScreen) {
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    openStartScreen(s);
    // Stays valid during the action, since the view is added to this screen and does not replace
    // it.
    engine::Node& screen = s.node("StartScreen");
    GetParam().act(s);
    // Exactly one: the press and the release of the same button or key must not each open a view.
    EXPECT_EQ(slotViewsOn(screen), 1);
    EXPECT_TRUE(s.has("StartScreen"));
    EXPECT_EQ(Main::ButtonClicked, "");
}

// The instance name becomes a prefix in the report, which keeps these cases apart from the plain
// test of the same suite name below.
INSTANTIATE_TEST_SUITE_P(Triggers, StartScreenSlotView, ::testing::Values(
    PlayerAction{"story button", [](ShellScene& s) { s.click("button1"); }},
    PlayerAction{"Return", [](ShellScene& s) { s.key(engine::Key::Return); }},
    PlayerAction{"keypad Enter", [](ShellScene& s) { s.key(engine::Key::KeypadEnter); }}));

TEST(StartScreenSlotView, EachStoryChoiceOpensAViewOfItsOwn) {
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    openStartScreen(s);
    s.key(engine::Key::Return);
    // Sent while the first view is still open: the screen goes on taking the key and adds a second
    // view instead of reusing the first.
    s.key(engine::Key::Return);
    EXPECT_EQ(slotViewsOn(s.node("StartScreen")), 2);
}

} // namespace
