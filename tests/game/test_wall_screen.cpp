// The wall of Vuzeza: its screen, a mark per press of the fire input, the restart, the way
// in by knocking on the start screen and the way back by the home button.
#include <set>

#include "engine/ui/Text.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/mainScripts/StartScreen_Script.h"
#include "game/wallsScripts/WallEntrance.h"
#include "game/wallsScripts/WallPlayScreen_Script.h"
#include "test_fight_support.h"

namespace fight_test {
namespace {

using talune::WallPlayScreen_Script;

// The wall's children are built in the first frame after opening, so a frame must run before they
// are used. The reference is valid as long as the screen is open.
WallPlayScreen_Script& openWall(FightWorld& world) {
    talune::openWallScreen();
    world.runFrames(1);
    return *Main::WallPlayScreen_Object->getComponent<WallPlayScreen_Script>();
}

// The point is in screen pixels from the bottom left, while the wall places its marks relative to
// the middle of the screen.
void pressFireAt(FightWorld& world, engine::Vec2 screenPoint) { world.tapAt(screenPoint); }

// Keeps the order of the children, so a comparison with the result checks their order as well as
// their names.
std::vector<std::string> childNames(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) names.push_back(child->name);
    return names;
}

TEST(WallScreen, BuildsTheWallTheTitleAndTheHomeButton) {
    FightWorld world;
    WallPlayScreen_Script& wall = openWall(world);
    const float w = kScreenWidth, h = kScreenHeight;

    EXPECT_EQ(Main::WallPlayScreen_Object->name, "WallPlayScreen");
    EXPECT_EQ(childNames(wall.node()),
              (std::vector<std::string>{"aEnemyObject", "screenKilledActionView", "aMainTitle", "aControlPanel",
                                        "myHomeButtonObject"}));
    EXPECT_EQ(wall.aEnemyObject->size, (engine::Vec2{w, h}));
    EXPECT_EQ(imageOf(*wall.aEnemyObject).spritePath(), "sketch/wall01");
    EXPECT_EQ(wall.screenKilledActionView->size, (engine::Vec2{w, h}));
    EXPECT_EQ(wall.killedImageAction, "sketch/wall02");
    EXPECT_EQ(wall.aEnemySoundFile, "raw/gun2");

    engine::Node& title = *wall.node().childNamed("aMainTitle");
    EXPECT_EQ(title.size, (engine::Vec2{w, h / 3}));
    // The title's upper edge meets the top of the screen: at a height of 960 it is 320 tall with
    // its centre at 320, and so spans 160 to 480.
    EXPECT_EQ(title.localPosition, (engine::Vec3{0, h / 2 - h / 6, 0}));
    EXPECT_EQ(title.getComponent<engine::ui::Text>()->fontSize, static_cast<int>(w / 12 * Main::aFontSize));
}

TEST(WallScreen, TheTitleReadsTheSameInEveryLanguage) {
    for (const char* language : {"english", "arabic"}) {
        FightWorld world;
        // The language is set before the wall opens, because the title is written when the wall is
        // built.
        Main::setGameLangauge(language);
        WallPlayScreen_Script& wall = openWall(world);
        EXPECT_EQ(wall.node().childNamed("aMainTitle")->getComponent<engine::ui::Text>()->text, "You vs Vuzeza")
            << language;
        world.scene.clear();
    }
}

TEST(WallScreen, EveryPressLeavesAMarkCentredOnItAndTurnedOnItsOwn) {
    FightWorld world;
    WallPlayScreen_Script& wall = openWall(world);
    std::set<float> angles;
    for (int press = 0; press < 10; ++press) {
        const float step = static_cast<float>(press);
        // The ten points run from (40, 100) to (445, 730), all inside the 540 x 960 screen and all
        // different, so a mark left at an earlier place would be noticed.
        const engine::Vec2 at{40 + 45 * step, 100 + 70 * step};
        pressFireAt(world, at);
        // Checked with an assertion because the next line takes the last child, which must exist.
        ASSERT_EQ(wall.screenKilledActionView->children().size(), static_cast<std::size_t>(press + 1));
        const engine::Node& mark = *wall.screenKilledActionView->children().back();
        EXPECT_EQ(mark.size, (engine::Vec2{kScreenHeight / 2, kScreenHeight / 2}));
        // The first press at (40, 100) gives (-230, -380), half the screen size taken off each
        // coordinate.
        EXPECT_EQ(mark.localPosition, (engine::Vec3{at.x - kScreenWidth / 2, at.y - kScreenHeight / 2, 0}));
        EXPECT_EQ(imageOf(mark).spritePath(), "sketch/wall02");
        EXPECT_TRUE(imageOf(mark).preserveAspect);
        EXPECT_GE(mark.localRotation, 0.0f);
        EXPECT_LE(mark.localRotation, 360.0f);
        angles.insert(mark.localRotation);
    }
    // Nothing demands ten different angles, since turns may repeat by chance; two distinct values
    // already show that the angle is not fixed.
    EXPECT_GT(angles.size(), 1u);
    world.runFrames(300);
    EXPECT_EQ(wall.screenKilledActionView->children().size(), 10u) << "marks stay";
}

TEST(WallScreen, TheFireKeyShootsAtThePointer) {
    FightWorld world;
    WallPlayScreen_Script& wall = openWall(world);
    engine::input().pointerMove({100, 200});
    engine::input().keyPress(engine::Key::Fire);
    // One frame runs with the key down and one after it is released, and a single mark is expected
    // after both, so letting go must not shoot again.
    world.runFrames(1);
    engine::input().keyRelease(engine::Key::Fire);
    world.runFrames(1);
    ASSERT_EQ(wall.screenKilledActionView->children().size(), 1u);
    // 100 - 270 and 200 - 480: the mark lies where the pointer was moved before the key went down.
    EXPECT_EQ(wall.screenKilledActionView->child(0)->localPosition, (engine::Vec3{-170, -280, 0}));
}

TEST(WallScreen, ARestartBeforeTheFirstBuildDoesNothing) {
    FightWorld world;
    // No frame runs after opening, so the screen exists without children. The restart must not
    // build them early or create the sound.
    talune::openWallScreen();
    auto& wall = *Main::WallPlayScreen_Object->getComponent<WallPlayScreen_Script>();
    wall.startNewCardGame();
    EXPECT_TRUE(wall.node().children().empty());
    EXPECT_EQ(wall.aEnemySound, nullptr);
}

TEST(WallScreen, ARestartBringsTheWallBackWithoutMarks) {
    FightWorld world;
    WallPlayScreen_Script& wall = openWall(world);
    // Three presses on the same spot must still give three marks; they are not merged.
    for (int press = 0; press < 3; ++press) pressFireAt(world, {200, 300});
    ASSERT_EQ(wall.screenKilledActionView->children().size(), 3u);

    wall.startNewCardGame();
    world.runFrames(1);
    EXPECT_TRUE(wall.screenKilledActionView->children().empty());
    // The list must hold the same five names once each, so a restart that left old children beside
    // the new ones would fail here.
    EXPECT_EQ(childNames(wall.node()),
              (std::vector<std::string>{"aEnemyObject", "screenKilledActionView", "aMainTitle", "aControlPanel",
                                        "myHomeButtonObject"}));
}

TEST(WallScreen, TheHomeButtonLeadsBackToTheStartScreen) {
    FightWorld world;
    WallPlayScreen_Script& wall = openWall(world);
    world.tap(*wall.node().childNamed("myHomeButtonObject"));
    world.runFrames(1);
    // The wall may be destroyed by now, so the local reference is not used again and the checks go
    // through Main's references.
    EXPECT_FALSE(Main::WallPlayScreen_Object);
    ASSERT_TRUE(Main::StartScreen_Object);
    EXPECT_NE(Main::StartScreen_Object->getComponent<talune::StartScreen_Script>(), nullptr);
}

// Knocks on the start screen's picture, in screen pixels from the bottom left: the upper
// part of the screen, above the mode buttons.
void knock(FightWorld& world, int times, int framesBetween) {
    for (int i = 0; i < times; ++i) {
        world.tapAt({150, 800});
        // The tap itself is counted as two frames, so a distance of 10 waits 8 more here and a
        // distance of 32 waits 30. The distance must therefore be at least 2.
        world.runFrames(framesBetween - 2);
    }
}

// The name becomes the last part of the test's name, so it has to be unique and free of spaces and
// punctuation.
struct KnockCase {
    const char* name;
    int knocks;
    int framesBetween;
    bool opensTheWall;
};

class WallKnocks : public ::testing::TestWithParam<KnockCase> {};

TEST_P(WallKnocks, FiveQuickKnocksOnTheStartScreenOpenTheWall) {
    FightWorld world;
    talune::openStartScreen();
    world.runFrames(2);
    knock(world, GetParam().knocks, GetParam().framesBetween);
    world.runFrames(1);
    EXPECT_EQ(static_cast<bool>(Main::WallPlayScreen_Object), GetParam().opensTheWall);
    // The start screen must be gone exactly when the wall is there, so too few or too slow knocks
    // also have to leave it open.
    EXPECT_EQ(static_cast<bool>(Main::StartScreen_Object), !GetParam().opensTheWall)
        << "only one screen is shown at a time";
}

// Five knocks have four gaps between them. At 30 frames apart they span 120 frames and still open
// the wall; at 32 they span 128 and do not. The case with six also shows that a further knock
// after the fifth does not undo the opening.
INSTANTIATE_TEST_SUITE_P(Knocks, WallKnocks,
                         ::testing::Values(KnockCase{"FiveQuick", 5, 10, true}, KnockCase{"FourQuick", 4, 10, false},
                                           KnockCase{"FiveSlow", 5, 32, false}, KnockCase{"Six", 6, 30, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WallKnocks, PressesOnTheStartScreensButtonsAreNoKnocks) {
    FightWorld world;
    talune::openStartScreen();
    world.runFrames(2);
    // The number of taps would be enough to open the wall, so it is the place that makes the
    // difference. The start screen has to survive each tap, as the button is looked up anew every
    // time.
    for (int i = 0; i < 5; ++i) world.tap(*Main::StartScreen_Object->childNamed("button1"));
    world.runFrames(1);
    EXPECT_FALSE(Main::WallPlayScreen_Object);
}

} // namespace
} // namespace fight_test
