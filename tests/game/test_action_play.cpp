// The action play run frame by frame: its clock and ramps, the first ghost and the first
// level-up, the win after enough finished deaths (also while a view is open), the damage of
// touching ghosts with and without a shield, ghosts that touch each other, death below zero health, coins that fill the
// power bar, the magnet's reach, and the offers and picks of the level-up view.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>
#include <string>

#include "engine/text/TextShaper.h"
#include "engine/world/WorldText.h"
#include "game/actionScripts/ActionUnlocks.h"
#include "game/actionScripts/Bg_items.h"
#include "game/actionScripts/FireballObject.h"
#include "game/actionScripts/KnifeObject.h"
#include "game/actionScripts/booksroundObject.h"
#include "game/mainScripts/CameraScript.h"
#include "test_action_support.h"

namespace action_test {
namespace {

constexpr int kFramesPerSecond = 60;
// One damage pass comes in this many frames, which is 0.2 seconds at 60 frames a second. The
// damage tests run exactly this long to see a single loss.
constexpr int kDamagePassFrames = 12;

// The view must be open and have its title child: nothing is checked on the way to the text.
std::string titleOf(const engine::Node& view) {
    return view.childNamed("viewTitleGameObject")->getComponent<engine::world::WorldText>()->text;
}

// The rows are named after their items, so the names of the view's children, less the title, are
// the offer. They come in the view's order, which the tests sort where several are offered. The
// level-up view must be open.
std::vector<std::string> offeredRows() {
    std::vector<std::string> rows;
    for (const auto& child : Play::selectWeaponsViewBackground->children())
        if (child->name != "viewTitleGameObject") rows.push_back(child->name);
    return rows;
}

// Stands in for whatever the play tells apart by tag, such as a weapon that touches a ghost. With
// an empty tag and an item's name it also serves as a clicked row.
engine::Node& tagged(const std::string& tag) {
    engine::Node& node = engine::Node::create("weapon");
    node.tag = tag;
    return node;
}

// Lets long runs survive the ghosts: at 5 health per ghost and pass, 1e9 is enough for 200 million
// losses. The maximum is raised together with the health. The tests call it once a play is open.
void keepAlive() {
    ActionWorld::heroine().TaluneHealthMax = 1e9f;
    ActionWorld::heroine().TaluneHealth = 1e9f;
}

// A play past its first weapon choice, with nothing taken.
ActionPlayScreen_Script& runningPlay(ActionWorld& world, int level) {
    auto& play = world.openPlay(level);
    // The wait of 70 frames leaves some room past the one second after which the view opens; -1
    // means it never did. This is an EXPECT because an ASSERT can't be used in a function that
    // returns a value.
    EXPECT_GE(world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70), 0);
    world.pressEnter();
    return play;
}

// The ghost is there before any frame is run by the test, while the choice waits for the clock.
// From then on the play is paused, and with nothing unlocked the fireball is the whole offer.
TEST(ActionPlayStart, HasAGhostAtOnceAndTheFirstChoiceAfterOneSecond) {
    ActionWorld world;
    world.openPlay(1);
    EXPECT_EQ(world.scene.findAllWithTag("enemies").size(), 1u);
    EXPECT_FALSE(Play::isGamePause);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneHealth, 100);
    const int frames = world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70);
    // Accepts 56 to 60 frames.
    EXPECT_NEAR(frames, kFramesPerSecond - 2, 2);
    EXPECT_TRUE(Play::isGamePause);
    EXPECT_EQ(offeredRows(), std::vector<std::string>{"fireball"});
}

TEST(ActionPlayStart, ReportsAMilestoneLevelOnItsFirstPlayOnly) {
    ActionWorld world;
    world.openPlay(10);
    EXPECT_EQ(world.eventCount("action_10"), 1);
    EXPECT_EQ(world.settings().getInt("action_10"), 1);
    // The first play has to be gone before the second opens; the frame after destroy() lets that
    // happen.
    Main::ActionPlayScreen_Object->destroy();
    world.runFrames(1);
    world.openPlay(10);
    // Still one event after two plays of level 10, with the stored flag at 1 since the first.
    EXPECT_EQ(world.eventCount("action_10"), 1);
}

TEST(ActionClock, CountsUnpausedSecondsAndRampsEveryTen) {
    ActionWorld world;
    auto& play = runningPlay(world, 1);
    keepAlive();
    // runningPlay has already used the first second, so 58 more bring the clock to 00:59. By then
    // five ten-second marks have passed, at 10, 20, 30, 40 and 50, and the two values below are
    // the result of those ramps.
    world.runFrames(58 * kFramesPerSecond);
    EXPECT_EQ(play.gameTimeFormatString, "00:59");
    EXPECT_NEAR(Play::enemiesSpeed, 0.15f, 1e-4f);
    EXPECT_NEAR(Play::enemiesCreateTimeSpeed, 1.35f, 1e-4f);
    // A paused minute does not count.
    Play::isGamePause = true;
    // Two seconds under pause leave the clock at 00:59. The single second after the pause then
    // shows that counting goes on from there, to 01:00, without catching up.
    world.runFrames(kFramesPerSecond * 2);
    EXPECT_EQ(play.gameTimeFormatString, "00:59");
    Play::isGamePause = false;
    world.runFrames(kFramesPerSecond);
    EXPECT_EQ(play.gameTimeFormatString, "01:00");
}

TEST(ActionClock, KeepsTheSpawnIntervalAtItsFloor) {
    ActionWorld world;
    auto& play = runningPlay(world, 1);
    keepAlive();
    Play::enemiesCreateTimeSpeed = 0.04f;
    // Puts the play one second before a ramp, so that the 61 frames below cross it once. The
    // interval starts close above its floor, at 0.04, and must end on 0.02.
    play.gameSecondsCountUp = 9;
    world.runFrames(kFramesPerSecond + 1);
    EXPECT_FLOAT_EQ(Play::enemiesCreateTimeSpeed, 0.02f);
}

class ActionBigGhost : public ::testing::TestWithParam<int> {};

// The clock is set to 29 so that the 62 frames cross the half minute without running it in full.
// Level 3 lies just below the limit and must get no big ghost; levels 4 and 13 must.
TEST_P(ActionBigGhost, ComesEveryHalfMinuteFromLevelFour) {
    const int level = GetParam();
    ActionWorld world;
    auto& play = runningPlay(world, level);
    keepAlive();
    play.gameSecondsCountUp = 29;
    world.runFrames(kFramesPerSecond + 2);
    const engine::Node* big = world.scene.find("Big9");
    // Fatal on a mismatch; the scale is then read just for the levels that have the ghost.
    ASSERT_EQ(big != nullptr, level >= 4);
    if (big) {
        EXPECT_FLOAT_EQ(big->getComponent<EnemieObject>()->enemieScale, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ActionBigGhost, ::testing::Values(3, 4, 13),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

// One kill made after a given number of deaths. The number must exceed four times the level: level
// 1 wins with 5 but not with 4, level 3 with 13 but not with 12. The kill in hand is not counted,
// or 4 and 12 would win as well.
struct WinCase {
    int level, finishedDeaths;
    bool wins;
};

class ActionWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(ActionWin, ComesWithAKillAfterMoreThanFourDeathsPerLevel) {
    ActionWorld world;
    runningPlay(world, GetParam().level);
    // The counter is set directly, in place of killing that many ghosts. The touch of the knife
    // further down is then the kill on which the count is judged.
    Play::enemiesKilled = GetParam().finishedDeaths;
    EnemieObject& enemy = world.ghost({10, 10, 2});
    enemy.enemiePower = 0.5f;
    enemy.TouchEnemieAction(tagged("knifes"));
    world.runFrames(1);
    EXPECT_EQ(static_cast<bool>(Play::endScreenViewGameObject), GetParam().wins);
    // A win stores the level just played; without one the key still reads 0.
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), GetParam().wins ? GetParam().level : 0);
    if (GetParam().wins) {
        EXPECT_EQ(titleOf(*Play::endScreenViewGameObject), "You Win");
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, ActionWin,
                         ::testing::Values(WinCase{1, 4, false}, WinCase{1, 5, true}, WinCase{3, 12, false},
                                           WinCase{3, 13, true}),
                         [](const auto& test) {
                             // The generated names must differ from each other and hold no
                             // punctuation, so the level and the deaths are joined as in
                             // "Level1After4".
                             return "Level" + std::to_string(test.param.level) + "After" +
                                    std::to_string(test.param.finishedDeaths);
                         });

TEST(ActionWin, StoresOnlyAHigherLevel) {
    ActionWorld world;
    world.settings().setInt("actionGameLevel", 7);
    runningPlay(world, 3);
    // The win is signalled directly, with no kills needed. The frame after it handles the win of
    // level 3, which must not lower the stored 7.
    Play::gameStatus = 1;
    world.runFrames(1);
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 7);
}

// The win arrives while the level-up view is open. The frame stores the level and sets the status
// back to 0, but shows no end view over the open one. The end view is left to the next kill once
// the view is closed.
TEST(ActionWin, SeenWhileAViewIsOpenIsStoredAndTheNextKillShowsIt) {
    ActionWorld world;
    auto& play = runningPlay(world, 1);
    play.selectWeaponsViewFunction();
    Play::gameStatus = 1;
    world.runFrames(1);
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 1);
    EXPECT_FALSE(Play::endScreenViewGameObject);
    EXPECT_EQ(Play::gameStatus, 0);
    world.pressEnter();
    // Above the four deaths that level 1 needs, so the kill that follows wins again.
    Play::enemiesKilled = 6;
    EnemieObject& enemy = world.ghost({10, 10, 2});
    enemy.TouchEnemieAction(tagged("fireballs"));
    world.runFrames(1);
    EXPECT_TRUE(Play::endScreenViewGameObject);
}

TEST(ActionEscape, EndsThePlayAsLostWithoutStoringIt) {
    ActionWorld world;
    runningPlay(world, 2);
    engine::input().keyPress(engine::Key::Escape);
    world.runFrames(1);
    engine::input().keyRelease(engine::Key::Escape);
    // Fatal, since the title is read from this view next.
    ASSERT_TRUE(Play::endScreenViewGameObject);
    EXPECT_EQ(titleOf(*Play::endScreenViewGameObject), "Game Over");
    // The key was never written in this test, so 0 means that leaving the play stored nothing.
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 0);
    EXPECT_TRUE(Play::isGamePause);
}

// Touches on the level-up view's rows, in screen pixels from the bottom left of the 540 x 960
// screen: row 0 is drawn around (270, 583), row 1 around (270, 459); (270, 100) is grass
// below the view. A row is picked only by a touch that both went down and came up on it.
struct TouchCase {
    const char* name;
    bool downBeforeTheViewOpens;  // a finger already walking the heroine when the view opens
    engine::Vec2 down, up;
    bool picks;  // the row's item is taken and the play goes on; else the view stays open
};

class ActionTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(ActionTouch, PicksARowOnlyWhenPressedAndReleasedOnIt) {
    const TouchCase& touch = GetParam();
    ActionWorld world;
    world.openPlay(1);
    keepAlive();
    engine::Input& in = engine::input();
    // For a walking finger the press comes before the wait, so that it is already down in the
    // frame in which the view appears.
    if (touch.downBeforeTheViewOpens) in.pointerPress(touch.down);
    world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70);
    // Gives the open view one more frame before a new touch starts.
    world.runFrames(1);
    if (!touch.downBeforeTheViewOpens) {
        in.pointerPress(touch.down);
        world.runFrames(1);
    }
    // The move comes before the lift, with a frame between them, so that the play sees the finger
    // at its new place while still pressed. For a tap both points are the same and the move
    // changes nothing.
    in.pointerMove(touch.up);
    world.runFrames(1);
    in.pointerRelease(touch.up);
    world.runFrames(2);
    // Nothing is unlocked: the view offers the fireball alone.
    EXPECT_EQ(static_cast<bool>(Play::selectWeaponsViewBackground), !touch.picks);
    // The view and the pause go together: a pick ends both, and a rejected touch leaves both.
    EXPECT_EQ(Play::isGamePause, !touch.picks);
    // The front entry is the fireball, and its first text is the number of times it was taken: "1"
    // after a pick, "0" when the touch was rejected.
    EXPECT_EQ(Play::itemsDictionary.front().second[0], touch.picks ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ActionTouch,
    ::testing::Values(TouchCase{"TappedOnTheRow", false, {270, 583}, {270, 583}, true},
                      TouchCase{"LiftedOnTheRowAfterWalking", true, {270, 583}, {270, 583}, false},
                      TouchCase{"WalkedOntoTheRow", true, {270, 100}, {270, 583}, false},
                      TouchCase{"SlidFromTheGrassOntoTheRow", false, {270, 100}, {270, 583}, false},
                      TouchCase{"SlidFromTheRowOntoTheGrass", false, {270, 583}, {270, 100}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// A touch on a row that slid off before it came up, and a later touch that came up on that
// row after going down elsewhere, pick nothing.
TEST(ActionTouch, AnEarlierPressOnARowDoesNotCountForALaterTouch) {
    // The first touch presses on the row and lifts on the grass; the second does the reverse.
    // Together they hold a press and a release on the same row, but from two touches, so the view
    // must stay open.
    ActionWorld world;
    world.openPlay(1);
    keepAlive();
    world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70);
    world.runFrames(1);
    engine::Input& in = engine::input();
    in.pointerPress({270, 583});
    world.runFrames(1);
    in.pointerMove({270, 100});
    // Move and lift fall in the same frame here, unlike in the gestures above, so no frame sees
    // the finger held at its new place.
    in.pointerRelease({270, 100});
    world.runFrames(1);
    in.pointerPress({270, 100});
    world.runFrames(1);
    in.pointerMove({270, 583});
    in.pointerRelease({270, 583});
    world.runFrames(2);
    EXPECT_TRUE(Play::selectWeaponsViewBackground);
    EXPECT_TRUE(Play::isGamePause);
}

// The loss of one pass is 5 per ghost, cut to half by a shield whatever its size: two ghosts cost
// 10, or 5 with a shield of 0.2, and one ghost costs 2.5 with a shield of 0.4.
struct DamageCase {
    const char* name;
    int ghosts;
    float shield;
    float lossPerPass;
};

class ActionDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ActionDamage, CostsFivePerGhostAndPassHalvedByAShield) {
    ActionWorld world;
    runningPlay(world, 1);
    Play::taluneShield = GetParam().shield;
    // The touch is reported directly, so no ghost has to walk to the heroine. The ghosts stand one
    // unit apart.
    for (int i = 0; i < GetParam().ghosts; ++i)
        world.ghost({30.0f + static_cast<float>(i), 30, 2}).TouchEnemieAction(world.node("taluneCenter"));
    // Read after the touches and just before the frames, so that the difference is the loss of one
    // pass.
    const float before = ActionWorld::heroine().TaluneHealth;
    world.runFrames(kDamagePassFrames);
    EXPECT_FLOAT_EQ(before - ActionWorld::heroine().TaluneHealth, GetParam().lossPerPass);
}

INSTANTIATE_TEST_SUITE_P(Touches, ActionDamage,
                         ::testing::Values(DamageCase{"OneGhost", 1, 0, 5}, DamageCase{"TwoGhosts", 2, 0, 10},
                                           DamageCase{"TwoGhostsAndAShield", 2, 0.2f, 5},
                                           DamageCase{"ATallShieldHalvesNoMore", 1, 0.4f, 2.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ActionDamage, EndsThePlayOnlyBelowZero) {
    ActionWorld world;
    runningPlay(world, 1);
    world.ghost({30, 30, 2}).TouchEnemieAction(world.node("taluneCenter"));
    // Exactly the cost of one pass. The first pass leaves 0 and the play goes on; the second takes
    // it below zero and ends it.
    ActionWorld::heroine().TaluneHealth = 5;
    world.runFrames(kDamagePassFrames);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneHealth, 0);
    EXPECT_FALSE(Play::endScreenViewGameObject);
    world.runFrames(kDamagePassFrames);
    ASSERT_TRUE(Play::endScreenViewGameObject);
    EXPECT_EQ(titleOf(*Play::endScreenViewGameObject), "Game Over");
}

TEST(ActionDamage, StopsWhenTheGhostFadesOut) {
    ActionWorld world;
    // Level 11 is the first at which touching ghosts fade out.
    runningPlay(world, 11);
    EnemieObject& ghost = world.ghost({30, 30, 2});
    ghost.TouchEnemieAction(world.node("taluneCenter"));
    // The tag of a fading ghost is set by hand while the ghost is still attached. The next pass
    // must cost nothing and also drop it from the list of attached ghosts.
    ghost.node().tag = "disappear";
    const float before = ActionWorld::heroine().TaluneHealth;
    world.runFrames(kDamagePassFrames);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneHealth, before);
    EXPECT_TRUE(TaluneScript::enemiesAttachTalune.empty());
}

// Two ghosts that walk into each other, as the contact pass finds them: from level 11 both
// fade out, below it neither takes notice.
class ActionCrowd : public ::testing::TestWithParam<int> {};

TEST_P(ActionCrowd, TouchingGhostsFadeOnlyFromLevelEleven) {
    const int level = GetParam();
    ActionWorld world;
    runningPlay(world, level);
    EnemieObject& first = world.ghost({30, 30, 2});
    // Only 0.05 units from the first, close enough for the contact pass to find the pair in a
    // single frame.
    EnemieObject& second = world.ghost({30.05f, 30, 2});
    first.node().setWorldPosition({30, 30, 2});  // it walked while the second was made
    world.runFrames(1);
    const std::string expected = level >= 11 ? "disappear" : "enemies";
    EXPECT_EQ(first.node().tag, expected);
    EXPECT_EQ(second.node().tag, expected);
}
INSTANTIATE_TEST_SUITE_P(Levels, ActionCrowd, ::testing::Values(1, 10, 11, 13),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

// The side in pixels of a packaged PNG picture, from its header.
int pngWidth(const std::string& resource) {
    // The packaged pictures lie in a resources folder two levels above the fixture folder.
    const auto file = std::filesystem::path(TALUNE_TEST_FIXTURES).parent_path().parent_path() / "resources" /
                      (resource + ".png");
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // An unreadable file is reported with its path. When it can't be opened the header stays zero
    // and the width returned is 0.
    EXPECT_TRUE(in) << file;
    // A PNG begins with 8 bytes of signature, then the length and name of its first chunk, 4 bytes
    // each. The width follows at byte 16, highest byte first: 0, 0, 1, 0 is 256.
    return (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
}

// The grass is the bare picture name, as the play keeps it; the test puts the folder in front. The
// pictures go round in fours, so level 8 has that of level 4 again.
struct GroundCase {
    int level;
    const char* grass;
};

class ActionGround : public ::testing::TestWithParam<GroundCase> {};

// The grass picture goes by the level, and the field of 41 x 41 tiles, each a twentieth of
// the picture's pixels in units, reaches past the farthest the heroine can walk plus half
// the view of a screen twice as wide as tall: she never walks off the grass.
TEST_P(ActionGround, TheGrassOfTheLevelReachesPastWhereTheHeroineCanWalk) {
    ActionWorld world;
    world.openPlay(GetParam().level);
    const talune::Bg_items& ground = *Play::BgItemsSpace;
    const std::string picture = std::string("drawable/actionGame/items/") + GetParam().grass;
    EXPECT_EQ(ground.bgPathName, GetParam().grass);
    const auto& tiles = ground.node().children();
    // Fatal, because the first two tiles are read by index below.
    ASSERT_EQ(tiles.size(), 41u * 41u);
    EXPECT_EQ(tiles.front()->getComponent<engine::world::WorldSprite>()->spritePath(), picture);
    // The first two tiles are neighbours in the x direction, so their distance is the width of one
    // tile.
    const float step = tiles[1]->localPosition.x - tiles[0]->localPosition.x;
    EXPECT_NEAR(step, static_cast<float>(pngWidth(picture)) / 20, 1e-3f);
    // Half of 41 tiles, from the middle of the field to its edge.
    const float fieldReach = 20.5f * step;
    // Half the height of the view is 19.5 units, and a screen twice as wide as tall shows twice
    // that to each side, 39. The limit of the walk is read from a newly made camera script.
    const float farthestView = static_cast<float>(talune::CameraScript().maxWalk) + 2 * 19.5f;
    EXPECT_GT(fieldReach, farthestView);
}

INSTANTIATE_TEST_SUITE_P(Levels, ActionGround,
                         ::testing::Values(GroundCase{4, "bg_grass2"}, GroundCase{5, "bg_grass3"},
                                           GroundCase{6, "bg_grass4"}, GroundCase{7, "bg_grass5"},
                                           GroundCase{8, "bg_grass2"}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

// Killed ghosts that lie as coins where they fell, at the given flat distances to the right
// of the heroine, before the coin pass has seen them.
std::vector<engine::Node*> coinsAt(ActionWorld& world, std::initializer_list<float> flatDistances) {
    // Needs at least one distance, since the wait below looks at the last coin. All ghosts are hit
    // before a frame runs, so the last one stands for the rest. The wait ends in the frame in
    // which its tag turns to "coins", or after 60 frames without a report.
    std::vector<engine::Node*> coins;
    for (float x : flatDistances) {
        EnemieObject& ghost = world.ghost({x, 0, 2});
        ghost.TouchEnemieAction(tagged("fireballs"));
        coins.push_back(&ghost.node());
    }
    world.framesUntil([&] { return coins.back()->tag == "coins"; }, 60);
    return coins;
}

// The distances bracket the reach from both sides. At first it lies between 1.9 and 2.1; after the
// magnet's value is set to 0.3 it takes in 2.1 but still not 4.1.
TEST(ActionCoins, TheMagnetDecidesWhichCoinsFly) {
    ActionWorld world;
    runningPlay(world, 1);
    Play::isGamePause = true;  // the ghosts stand still
    const auto coins = coinsAt(world, {1.9f, 2.1f, 4.1f});
    world.runFrames(1);
    EXPECT_EQ(coins[0]->tag, "coinsFollow");
    EXPECT_EQ(coins[1]->tag, "coins");
    ActionWorld::heroine().collectCoinsDistence = 0.3f;
    world.runFrames(1);
    EXPECT_EQ(coins[1]->tag, "coinsFollow");
    EXPECT_EQ(coins[2]->tag, "coins");
}

// Five coins fill the bar to 5 of 5 without a level-up. The sixth goes past the maximum: it starts
// the next bar at 1, and that bar needs 15.
TEST(ActionCoins, FillThePowerBarAndEachLevelUpNeedsMore) {
    ActionWorld world;
    runningPlay(world, 1);
    Play::isGamePause = true;
    coinsAt(world, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    world.runFrames(2);
    EXPECT_EQ(Play::coinsScore, 5);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXP, 5);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXPMax, 5);
    coinsAt(world, {0.5f});
    world.runFrames(2);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXP, 1);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXPMax, 15);
    EXPECT_EQ(Play::coinsCount, 0);
}

// Writes the item's key as the level map does. Another mark can be passed to store a value that
// does not count as unlocked.
void unlock(ActionWorld& world, const std::string& item, int mark = talune::kActionUnlockMark) {
    world.settings().setInt(talune::actionUnlockKey(item), mark);
}

// Two of the three stored items must be missing: the speed is unlocked but no weapon, and the
// knives carry a mark one above the right one. The fireball needs no unlocking.
TEST(ActionOffers, TheFirstViewOffersOnlyUnlockedWeapons) {
    ActionWorld world;
    unlock(world, "books");
    unlock(world, "speed");
    unlock(world, "knifes", talune::kActionUnlockMark + 1);
    auto& play = world.openPlay(1);
    play.selectWeaponsViewFunction();
    auto rows = offeredRows();
    // Sorted, because the order of the offer is not part of the check.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"books", "fireball"}));
}

TEST(ActionOffers, LaterViewsOfferThreeDistinctItemsWhenAllAreUnlocked) {
    ActionWorld world;
    for (const char* item : {"books", "speed", "magnet", "recovery", "knifes", "weaponSpeed", "shields", "screaming"})
        unlock(world, item);
    auto& play = world.openPlay(1);
    for (int view = 0; view < 5; ++view) {
        play.selectWeaponsViewFunction();
        auto rows = offeredRows();
        std::sort(rows.begin(), rows.end());
        // std::unique drops equal neighbours only, hence the sort before it. What is left counts
        // the different names, so a repeated item would give fewer than 3.
        EXPECT_EQ(std::unique(rows.begin(), rows.end()) - rows.begin(), 3) << view;
        // Closes the view so that the next round can open a new one.
        world.pressEnter();
    }
}

TEST(ActionOffers, TheTestingModeOffersEverythingAndAsksNoAdverts) {
    ActionWorld world;
    // Level 7 is past level 5, from which views ask for adverts, so their absence is due to the
    // testing mode.
    world.openPlay(7);
    Play::showSelectScreen = true;
    world.runFrames(1);
    EXPECT_EQ(offeredRows().size(), 3u);
    EXPECT_FALSE(Play::loadAdsWindow || Play::showAdsWindow);
    // Both values are out of reach: coins can't fill such a bar in a play, and the kills stay far
    // below the 28 that level 7 would have to exceed.
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXPMax, 1e14f);
    EXPECT_EQ(Play::enemiesKilled, -999999999);
}

class ActionAdverts : public ::testing::TestWithParam<int> {};

// Ten views are opened in a row. Preloading may be asked for by any of them, so its flag is
// gathered over the loop, while the advert itself is looked for at the tenth. Level 4 must ask for
// neither, level 5 for both.
TEST_P(ActionAdverts, FromLevelFiveViewsPreloadAndEveryTenthShowsOne) {
    const int level = GetParam();
    {
        ActionWorld world;
        auto& play = world.openPlay(level);
        bool loaded = false, shown = false;
        for (int view = 1; view <= 10; ++view) {
            play.selectWeaponsViewFunction();
            loaded = loaded || Play::loadAdsWindow;
            if (view == 10) shown = Play::showAdsWindow;
            // The view is closed only after its flags were read.
            world.pressEnter();
        }
        EXPECT_EQ(loaded, level == 5) << level;
        EXPECT_EQ(shown, level == 5) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ActionAdverts, ::testing::Values(4, 5),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

TEST(ActionPicks, ShowTheirLevelAndAddTheirWeapons) {
    ActionWorld world;
    unlock(world, "books");
    unlock(world, "knifes");
    auto& play = runningPlay(world, 3);
    for (int pick = 0; pick < 3; ++pick) {
        for (const char* item : {"fireball", "books", "knifes"}) {
            engine::Node& row = tagged("");
            row.name = item;
            // The click is given a bare node instead of a drawn row, as the item is told from the
            // node's name. So items can be picked with no view open.
            play.viewObjectClicked(row);
        }
        // Two seconds for the weapons to come into the play before the next round of picks and
        // before they are counted.
        world.runFrames(kFramesPerSecond * 2);
    }
    // The totals after three picks of each item: 24 fireballs, 6 knives and 3 books.
    EXPECT_EQ(talune::FireballObject::fireBallSpacesList.size(), 24u);
    EXPECT_EQ(talune::KnifeObject::fireBallSpacesList.size(), 6u);
    EXPECT_EQ(talune::booksroundObject::booksgroundObjectsList.size(), 3u);
    EXPECT_EQ(Play::itemsDictionary.front().second[0], "3");
    Play::isGamePause = false;
    play.selectWeaponsViewFunction();
    const auto* level = Play::selectWeaponsViewBackground->childNamed("fireball")->childNamed("levelTextGameObject");
    // The row names the level that the next pick would bring, so three picks show 4.
    EXPECT_EQ(level->getComponent<engine::world::WorldText>()->text, "level: 4");
}

// The second level of an item, as its row reads in a language: label and number in reading
// order, so that a right-to-left label in display form has its number on the left.
struct LevelCaptionCase {
    const char* language;
    const char* label;  // the translation of "level: "
    const char* shown;  // logical order, shaped for display where the language reads right to left
    bool rightToLeft;
};

class ActionLevelCaption : public ::testing::TestWithParam<LevelCaptionCase> {};

TEST_P(ActionLevelCaption, ReadsTheLabelThenTheNumber) {
    ActionWorld world;
    Main::setGameLangauge(GetParam().language);
    // The label is put into the table under the text and the language, as in "level: -french",
    // after the language was set. The caption then does not depend on the translations in the
    // fixtures.
    Main::storyDictionaryConfigLabels[std::string("level: -") + GetParam().language] = GetParam().label;
    auto& play = runningPlay(world, 1);
    engine::Node& row = tagged("");
    row.name = "fireball";
    // One pick, so the row opened next must offer level 2.
    play.viewObjectClicked(row);
    play.selectWeaponsViewFunction();
    const auto* level = Play::selectWeaponsViewBackground->childNamed("fireball")->childNamed("levelTextGameObject");
    // Right-to-left text is compared in its display form, shaped with the same function and with
    // the digits of the script; the other languages are compared as written.
    const std::string expected =
        GetParam().rightToLeft
            ? engine::shapeForDisplay(GetParam().shown, {.keepDiacritics = false, .hindiDigits = true})
            : GetParam().shown;
    EXPECT_EQ(level->getComponent<engine::world::WorldText>()->text, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, ActionLevelCaption,
                         ::testing::Values(LevelCaptionCase{"english", "level: ", "level: 2", false},
                                           LevelCaptionCase{"french", "niveau : ", "niveau : 2", false},
                                           LevelCaptionCase{"arabic", "المستوى: ", "المستوى: 2", true},
                                           LevelCaptionCase{"persian", "سطح: ", "سطح: 2", true}),
                         [](const auto& test) { return std::string(test.param.language); });

// Two picks bring the shield to 0.4, and its picture is shown with that same number as its
// opacity. That a shield halves the loss, however large it is, is checked by the damage cases.
TEST(ActionPicks, AShieldHalvesAndShowsMoreOpaqueWithEachPick) {
    ActionWorld world;
    unlock(world, "shields");
    auto& play = runningPlay(world, 1);
    for (int pick = 0; pick < 2; ++pick) {
        engine::Node& row = tagged("");
        row.name = "shields";
        play.viewObjectClicked(row);
    }
    EXPECT_NEAR(Play::taluneShield, 0.4f, 1e-6f);
    const engine::Node& shield = *ActionWorld::heroine().shieldImage;
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_NEAR(shield.getComponent<engine::world::WorldSprite>()->color.a, 0.4f, 1e-6f);
}

} // namespace
} // namespace action_test
