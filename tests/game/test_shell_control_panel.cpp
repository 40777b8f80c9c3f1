/*
 * Checks the menu of languages, the settings and home buttons, and the handling of posted button
 * names on the shell screens. Each test creates a ShellScene first, which loads the language into
 * the shared state of Main, then opens a screen and runs frames. Input arrives as pointer presses
 * at node positions or as a name written straight into Main::ButtonClicked, the mailbox that a
 * panel reads and empties during a frame. Results are read from the node tree, from the statics of
 * Main and from the events and URLs recorded by the test platform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/StartScreen_Script.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "test_shell_harness.h"

using namespace shell_test;
using talune::ControlPanel_Script;
using talune::StartScreen_Script;

namespace {

// Label colour of an entry at rest; black marks the current or pressed one. The float literals
// matter, since 173 / 255 in integers would be 0.
const engine::Color kMint{173.0f / 255, 224.0f / 255, 174.0f / 255, 1};
const engine::Color kBlack{0, 0, 0, 1};

// The extra frame is part of opening: the screen builds its children in its first frame, so menu()
// would find nothing before it.
void openStartScreen(ShellScene& s) {
    talune::openStartScreen();
    s.frames();
}

// Goes through childNamed because the menu is usually hidden and ShellScene::node finds active
// nodes only. It looks the node up afresh on each call, so it still works after a language change
// has replaced the screen.
engine::Node& menu(ShellScene& s) { return *s.node("StartScreen").childNamed("mySettingViewObject"); }

engine::Color labelColour(engine::Node& button) {
    return button.childNamed("myText")->getComponent<engine::ui::Text>()->color;
}

// Compares whole names. The cast to int lets callers compare with plain literals without mixing
// signed and unsigned.
int countOf(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

TEST(LanguageMenu, ListsTheFourteenLanguagesInTwoColumnsMarkingTheCurrentOne) {
    ShellScene s("french");
    openStartScreen(s);
    engine::Node& backdrop = menu(s);
    EXPECT_FALSE(backdrop.activeSelf()) << "hidden until the settings button";
    EXPECT_EQ(backdrop.size, (engine::Vec2{540, 960}));
    EXPECT_EQ(backdrop.getComponent<engine::ui::Image>()->color, (engine::Color{0, 0, 0, 0.7f}));
    engine::Node& panel = *backdrop.childNamed("mySettingViewObject_Menu");
    // On the 540 x 960 layer the panel is about 385.7 wide and 640 high.
    const float mW = 540 / 1.4f, mH = 960 / 1.5f;
    EXPECT_EQ(panel.size, (engine::Vec2{mW, mH}));
    // The panel itself is fully transparent and only holds the entries; the darkening comes from
    // the backdrop behind it.
    EXPECT_EQ(panel.getComponent<engine::ui::Image>()->color.a, 0);

    // Arabic and Persian labels are stored in display form, so the expected text must go through
    // the same shaping with the same options.
    const engine::ShapeOptions shaping{.keepDiacritics = false, .hindiDigits = true};
    const std::pair<const char*, std::string> entries[] = {
        {"arabic", "Arabic-" + engine::shapeForDisplay("عربي", shaping)},
        {"english", "English-English"}, {"russian", "Russian-русский"}, {"india", "Indian-भारतीय"},
        {"french", "French-Français"}, {"german", "German-Deutschland"}, {"filipino", "Philippines-Pilipinas"},
        {"dutch", "Dutch-Nederlands"}, {"turkish", "Turkish-Türkçe"}, {"sweden", "Swedish-svenska"},
        {"thai", "Thai-ไทย"}, {"chine", "Chinese-中国"}, {"spanish", "Spanish-Español"},
        {"persian", "Persian-" + engine::shapeForDisplay("فارسی", shaping)},
    };
    // The fourteen languages, then the switch of the reading aloud above them.
    ASSERT_EQ(panel.children().size(), 15u);
    // The row must stay the last child: the loop below uses its index both for the entry and for
    // the child of the panel.
    EXPECT_EQ(panel.child(14)->name, "readAloudRow");
    EXPECT_GT(panel.child(14)->localPosition.y, mH / 2) << "above the languages";
    // Fourteen entries in two columns make seven rows, hence a height of two fourteenths: about
    // 192.9 x 91.4 for each button.
    const float bw = mW / 2, bh = mH / 14 * 2;
    for (std::size_t i = 0; i < 14; ++i) {
        engine::Node& button = *panel.child(i);
        const auto& [word, label] = entries[i];
        EXPECT_EQ(button.name, std::string("lang-") + word);
        EXPECT_EQ(labelOf(button), label) << word;
        EXPECT_EQ(button.size, (engine::Vec2{bw, bh})) << word;
        // Entries fill row by row: "french" is entry 4, so column 0 and row 2.
        const float c = static_cast<float>(i % 2), r = static_cast<float>(i / 2);
        // Column 0 is centred at about 96.4 and column 1 at 96.4 - 203.0 = -106.6, which leaves a
        // gap of about 10 between them.
        EXPECT_FLOAT_EQ(button.localPosition.x, bw / 2 - c * mW / 1.9f) << word;
        // Rows step down by 1.1 button heights. "french" in row 2 is centred at 320 - 45.7 -
        // 201.1, about 73.1.
        EXPECT_FLOAT_EQ(button.localPosition.y, mH / 2 - bh / 2 - r * 1.1f * bh) << word;
        // Wrapped in a string so that the text is compared and not the two pointers.
        const bool current = std::string(word) == "french";
        EXPECT_EQ(spriteOf(button), current ? "shapes/selected-menu-circle3" : "shapes/selected-button-choose-circle")
            << word;
        EXPECT_EQ(labelColour(button), current ? kBlack : kMint) << word;
    }
    // Column 0 from "arabic" lies right of centre, column 1 from "english" left of it.
    EXPECT_GT(panel.child(0)->localPosition.x, 0);
    EXPECT_LT(panel.child(1)->localPosition.x, 0);
}

TEST(LanguageMenu, PressedEntryTurnsDarkWithABlackLabel) {
    ShellScene s;
    openStartScreen(s);
    // The menu must be open first, as the lookup of "lang-german" fails while its parent is
    // hidden.
    s.click("mySettingButtonObject");
    engine::Node& german = s.node("lang-german");
    // Only a press, with no release: a full click would choose German and replace the screen that
    // holds this node.
    s.press(s.centreOf("lang-german"));
    EXPECT_EQ(spriteOf(german), "shapes/selected-menu-circle3");
    EXPECT_EQ(labelColour(german), kBlack);
}

TEST(SettingsButton, SitsBottomLeftAndOpensTheMenuThatTheBackdropCloses) {
    ShellScene s;
    openStartScreen(s);
    engine::Node& settings = s.node("mySettingButtonObject");
    // Side 64, so the centre lies at 32 - 270 = -238 and 32 - 480 = -448, flush with the left and
    // bottom edges of a layer whose origin is its centre.
    const float side = 960.0f / 15;
    EXPECT_EQ(settings.size, (engine::Vec2{side, side}));
    EXPECT_FLOAT_EQ(settings.localPosition.x, side / 2 - 270);
    EXPECT_FLOAT_EQ(settings.localPosition.y, side / 2 - 480);
    EXPECT_EQ(spriteOf(settings), "drawable/langbutton2");
    EXPECT_FLOAT_EQ(settings.getComponent<engine::ui::Image>()->color.a, 0.4f);
    EXPECT_FALSE(s.has("myHomeButtonObject")) << "the start screen has no home button";

    s.click("mySettingButtonObject");
    EXPECT_TRUE(menu(s).activeSelf());
    s.clickAt({20, 940});  // the darkened backdrop, outside the menu panel
    EXPECT_FALSE(menu(s).activeSelf());
}

TEST(LanguageChoice, TheCurrentLanguageOnlyClosesTheMenu) {
    ShellScene s;
    openStartScreen(s);
    // A Ref turns false once its node is destroyed, so it shows whether the screen survived, which
    // a plain pointer could not.
    const engine::Ref<engine::Node> screen = Main::StartScreen_Object;
    Main::storyDictionaryConfigLabels["marker-english"] = "kept";  // a reload would drop it
    s.click("mySettingButtonObject");
    s.click("lang-english");
    s.frames();
    EXPECT_FALSE(menu(s).activeSelf());
    // Checked apart from the comparison below, which alone would not prove that the node is still
    // alive.
    EXPECT_TRUE(screen);
    EXPECT_EQ(Main::StartScreen_Object, screen);
    EXPECT_EQ(Main::storyDictionaryConfigLabels.count("marker-english"), 1u);
}

TEST(LanguageChoice, AnotherLanguageRebuildsTheStartScreenInIt) {
    ShellScene s;
    openStartScreen(s);
    const engine::Ref<engine::Node> before = Main::StartScreen_Object;
    s.click("mySettingButtonObject");
    s.click("lang-french");
    // Tested before any further frame runs: the click's release frame must already have removed
    // the old screen.
    EXPECT_FALSE(before) << "the old screen is gone at the end of the frame";
    EXPECT_EQ(Main::storedLanguage(), "french");
    EXPECT_EQ(Main::aLangDetecter, "french");
    // The new screen needs a frame of its own to build its buttons and menu before they can be
    // read.
    s.frames();
    ASSERT_TRUE(Main::StartScreen_Object);
    EXPECT_EQ(Main::StartScreen_Object->name, "StartScreen");
    EXPECT_EQ(labelOf(s.node("button1")), "Mode histoire");
    EXPECT_EQ(labelOf(s.node("button4")), "À propos");
    EXPECT_FALSE(menu(s).activeSelf());
    // Reached through childNamed, since the rebuilt menu is hidden and s.node would throw.
    EXPECT_EQ(spriteOf(*menu(s).childNamed("mySettingViewObject_Menu")->childNamed("lang-french")),
              "shapes/selected-menu-circle3");
    EXPECT_EQ(Main::ButtonClicked, "");
}

TEST(LanguageChoice, TheRebuiltStartScreenStillSeesItsOwnClicksBeforeItsPanel) {
    ShellScene s;
    openStartScreen(s);
    s.click("mySettingButtonObject");
    s.click("lang-french");
    s.frames();
    // Both read the mailbox in the same frame: if the new panel came first, it would eat
    // the click and no link would open.
    s.click("button4");
    EXPECT_EQ(s.platform().device().openedUrls.size(), 1u);
}

TEST(LanguageChoice, AnotherLanguageRebuildsTheStoryScreenInIt) {
    // Runs on the default resources instead of the small shell fixture.
    ShellScene s("english", 540, 960, TALUNE_DEFAULT_RESOURCES);
    talune::openStoryScreen();
    s.frames(2);
    const engine::Ref<engine::Node> before = Main::PlayScreen_Object;
    s.click("mySettingButtonObject");
    s.click("lang-french");
    EXPECT_FALSE(before);
    // No extra frame is needed here, as only the new node and its script are looked at and not
    // what the script builds.
    ASSERT_TRUE(Main::PlayScreen_Object);
    EXPECT_EQ(Main::PlayScreen_Object->name, "PlayScreen");
    EXPECT_NE(Main::PlayScreen_Object->getComponent<talune::PlayScreen_Script>(), nullptr);
    EXPECT_EQ(Main::storedLanguage(), "french");
    EXPECT_FALSE(Main::StartScreen_Object);
}

TEST(LanguageChoice, AFailingLanguageIsReportedAndTheScreenStays) {
    ShellScene s;
    openStartScreen(s);
    // Posted by hand because no button carries this name.
    Main::ButtonClicked = "lang-klingon";  // no story table of that name exists
    // The second frame proves that the failure is not repeated: had the name stayed in the
    // mailbox, the event would be counted twice.
    s.frames(2);
    EXPECT_EQ(countOf(s.events(), "error_catch_2023123131"), 1);
    EXPECT_EQ(countOf(s.events(), "error_catch_2023123142"), 0);
    EXPECT_TRUE(Main::StartScreen_Object);
    EXPECT_EQ(Main::ButtonClicked, "");
}

TEST(Mailbox, APanelConsumesEveryNameEvenOnesThatMeanNothingToIt) {
    ShellScene s;
    openStartScreen(s);
    // Near misses of a real command: "Lang-french" differs in case, "lang" lacks the hyphen and a
    // language, and "myText" is the name of a label node.
    for (const char* name : {"nothing-at-all", "Lang-french", "lang", "myText"}) {
        Main::ButtonClicked = name;
        s.frames();
        EXPECT_EQ(Main::ButtonClicked, "") << name;
        EXPECT_TRUE(s.has("StartScreen")) << name;
        EXPECT_FALSE(menu(s).activeSelf()) << name;
    }
    // None of the names may have changed the language, not even "Lang-french".
    EXPECT_EQ(Main::storedLanguage(), "english");
}

TEST(Mailbox, ThePanelCarriesOutMenuCommandsPostedByName) {
    ShellScene s;
    openStartScreen(s);
    // A button's command is the name of its node, so posting that name does the same as clicking
    // it.
    Main::ButtonClicked = "mySettingButtonObject";
    s.frames();
    EXPECT_TRUE(menu(s).activeSelf());
    Main::ButtonClicked = "mySettingViewObject";
    s.frames();
    EXPECT_FALSE(menu(s).activeSelf());
}

// A screen of the given name that carries a home button, as the level maps and the story do.
ControlPanel_Script& ownerWithHomeButton(const std::string& ownerName) {
    engine::Node& owner = engine::Node::create(ownerName);
    owner.addComponent<engine::ui::UILayer>();
    // The panel sits on a child node, so it goes away together with its owner.
    auto& panel = engine::Node::create("aControlPanel", &owner).addComponent<ControlPanel_Script>();
    // Stands in for what a real screen would set up; both fields are filled before the buttons are
    // created. The returned reference is valid only as long as the owner lives.
    panel.thisGameObject = &owner;
    panel.goToView = ownerName;
    panel.CreateControlPanel_HomeButtons();
    return panel;
}

// One screen to leave, and whether the start screen is expected in its place.
struct HomeCase {
    const char* owner;
    bool startScreenFollows;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of HomeCase. Failures
// then show the owner's name instead of raw bytes.
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.owner; }

class HomeButton : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeButton, LeavesTheScreenForTheOneAboveIt) {
    ShellScene s;
    engine::Node& music = engine::Node::create("music");
    Main::mainAudioBackgroundSource = engine::refOf(music.addComponent<engine::AudioSource>());
    // Starts away from 0.5, so that the check after the click proves the home button set the
    // volume.
    Main::mainAudioBackgroundSource->setVolume(0.3f);
    ownerWithHomeButton(GetParam().owner);
    s.frames();
    // Taken before the click, because afterwards the node can no longer be looked up by name.
    const engine::Ref<engine::Node> owner = s.node(GetParam().owner).ref();
    s.click("myHomeButtonObject");
    EXPECT_FALSE(owner);
    EXPECT_FLOAT_EQ(Main::mainAudioBackgroundSource->volume(), 0.5f);
    EXPECT_EQ(static_cast<bool>(Main::StartScreen_Object), GetParam().startScreenFollows);
    if (GetParam().startScreenFollows) {
        // The start screen node exists right after the click, but its labels appear only after its
        // first frame.
        s.frames();
        EXPECT_EQ(labelOf(s.node("button1")), "Story Mode");
    }
}

// The wall screen is the exception: it closes without opening the start screen.
INSTANTIATE_TEST_SUITE_P(Owners, HomeButton, ::testing::Values(
    HomeCase{"PlayScreen", true}, HomeCase{"MainCardPlayScreen", true}, HomeCase{"MainActionPlayScreen", true},
    HomeCase{"WallPlayScreen", false}));

TEST(Mailbox, MenuCommandsPostedToAPanelWithoutMenuDoNothing) {
    ShellScene s;
    ownerWithHomeButton("MainCardPlayScreen");
    s.frames();
    // The helper creates home buttons only, so these names have no menu to act on. They must still
    // be consumed.
    for (const char* name : {"mySettingButtonObject", "mySettingViewObject", "lang-english"}) {
        Main::ButtonClicked = name;
        s.frames();
        EXPECT_EQ(Main::ButtonClicked, "") << name;
        EXPECT_TRUE(s.has("MainCardPlayScreen")) << name;
    }
    // Doing nothing must be a quiet case, not a failure that was caught and reported.
    EXPECT_EQ(countOf(s.events(), "error_catch_2023123131"), 0);
}

// Window size in whole pixels, then the layer size expected from it.
struct CornerCase {
    int width, height;
    float w, h;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class HomeButtonCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(HomeButtonCorner, SitsBottomRightOfALayerNarrowedOnLandscape) {
    const CornerCase& c = GetParam();
    ShellScene s("english", c.width, c.height);
    ControlPanel_Script& panel = ownerWithHomeButton("MainCardPlayScreen");
    // Holds before any frame has run: the layer has its size as soon as the helper returns.
    EXPECT_EQ(panel.theMain->size(), (engine::Vec2{c.w, c.h}));
    engine::Node& home = *panel.myHomeButtonObject;
    // For the 1000 x 800 window the layer is 776 x 800, so the side is about 53.3 and the centre
    // lies at about (361.3, -373.3). The portrait window gives side 64 at (238, -448), the mirror
    // image of the settings button.
    const float side = c.h / 15;
    EXPECT_EQ(home.size, (engine::Vec2{side, side}));
    EXPECT_FLOAT_EQ(home.localPosition.x, c.w / 2 - side / 2);
    EXPECT_FLOAT_EQ(home.localPosition.y, side / 2 - c.h / 2);
    EXPECT_EQ(spriteOf(home), "drawable/langbutton");
    EXPECT_FLOAT_EQ(home.getComponent<engine::ui::Image>()->color.a, 0.4f);
}

// The portrait window keeps its size; the landscape one keeps its height and takes 0.97 of it as
// width.
INSTANTIATE_TEST_SUITE_P(Windows, HomeButtonCorner, ::testing::Values(
    CornerCase{540, 960, 540, 960}, CornerCase{1000, 800, 0.97f * 800, 800}));

} // namespace
