// The action play run frame by frame: its clock and ramps, the first ghost and the first
// level-up, the win after enough finished deaths (also while a view is open), the damage of
// touching ghosts with and without a shield, ghosts that touch each other, death below zero health, coins that fill the
// power bar, the magnet's reach, and the offers and picks of the level-up view.
#include <algorithm>
#include <initializer_list>
#include <vector>
#include <string>

#include "engine/world/WorldText.h"
#include "game/actionScripts/ActionUnlocks.h"
#include "game/actionScripts/FireballObject.h"
#include "game/actionScripts/KnifeObject.h"
#include "game/actionScripts/booksroundObject.h"
#include "test_action_support.h"

namespace action_test {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDamagePassFrames = 12;

std::string titleOf(const engine::Node& view) {
    return view.childNamed("viewTitleGameObject")->getComponent<engine::world::WorldText>()->text;
}

std::vector<std::string> offeredRows() {
    std::vector<std::string> rows;
    for (const auto& child : Play::selectWeaponsViewBackground->children())
        if (child->name != "viewTitleGameObject") rows.push_back(child->name);
    return rows;
}

engine::Node& tagged(const std::string& tag) {
    engine::Node& node = engine::Node::create("weapon");
    node.tag = tag;
    return node;
}

void keepAlive() {
    ActionWorld::heroine().TaluneHealthMax = 1e9f;
    ActionWorld::heroine().TaluneHealth = 1e9f;
}

// A play past its first weapon choice, with nothing taken.
ActionPlayScreen_Script& runningPlay(ActionWorld& world, int level) {
    auto& play = world.openPlay(level);
    EXPECT_GE(world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70), 0);
    world.pressEnter();
    return play;
}

TEST(ActionPlayStart, HasAGhostAtOnceAndTheFirstChoiceAfterOneSecond) {
    ActionWorld world;
    world.openPlay(1);
    EXPECT_EQ(world.scene.findAllWithTag("enemies").size(), 1u);
    EXPECT_FALSE(Play::isGamePause);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneHealth, 100);
    const int frames = world.framesUntil([] { return static_cast<bool>(Play::selectWeaponsViewBackground); }, 70);
    EXPECT_NEAR(frames, kFramesPerSecond - 2, 2);
    EXPECT_TRUE(Play::isGamePause);
    EXPECT_EQ(offeredRows(), std::vector<std::string>{"fireball"});
}

TEST(ActionPlayStart, ReportsAMilestoneLevelOnItsFirstPlayOnly) {
    ActionWorld world;
    world.openPlay(10);
    EXPECT_EQ(world.eventCount("action_10"), 1);
    EXPECT_EQ(world.settings().getInt("action_10"), 1);
    Main::ActionPlayScreen_Object->destroy();
    world.runFrames(1);
    world.openPlay(10);
    EXPECT_EQ(world.eventCount("action_10"), 1);
}

TEST(ActionClock, CountsUnpausedSecondsAndRampsEveryTen) {
    ActionWorld world;
    auto& play = runningPlay(world, 1);
    keepAlive();
    world.runFrames(58 * kFramesPerSecond);
    EXPECT_EQ(play.gameTimeFormatString, "00:59");
    EXPECT_NEAR(Play::enemiesSpeed, 0.15f, 1e-4f);
    EXPECT_NEAR(Play::enemiesCreateTimeSpeed, 1.35f, 1e-4f);
    // A paused minute does not count.
    Play::isGamePause = true;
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
    play.gameSecondsCountUp = 9;
    world.runFrames(kFramesPerSecond + 1);
    EXPECT_FLOAT_EQ(Play::enemiesCreateTimeSpeed, 0.02f);
}

class ActionBigGhost : public ::testing::TestWithParam<int> {};

TEST_P(ActionBigGhost, ComesEveryHalfMinuteFromLevelFour) {
    const int level = GetParam();
    ActionWorld world;
    auto& play = runningPlay(world, level);
    keepAlive();
    play.gameSecondsCountUp = 29;
    world.runFrames(kFramesPerSecond + 2);
    const engine::Node* big = world.scene.find("Big9");
    ASSERT_EQ(big != nullptr, level >= 4);
    if (big) {
        EXPECT_FLOAT_EQ(big->getComponent<EnemieObject>()->enemieScale, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ActionBigGhost, ::testing::Values(3, 4, 13),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

struct WinCase {
    int level, finishedDeaths;
    bool wins;
};

class ActionWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(ActionWin, ComesWithAKillAfterMoreThanFourDeathsPerLevel) {
    ActionWorld world;
    runningPlay(world, GetParam().level);
    Play::enemiesKilled = GetParam().finishedDeaths;
    EnemieObject& enemy = world.ghost({10, 10, 2});
    enemy.enemiePower = 0.5f;
    enemy.TouchEnemieAction(tagged("knifes"));
    world.runFrames(1);
    EXPECT_EQ(static_cast<bool>(Play::endScreenViewGameObject), GetParam().wins);
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), GetParam().wins ? GetParam().level : 0);
    if (GetParam().wins) {
        EXPECT_EQ(titleOf(*Play::endScreenViewGameObject), "You Win");
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, ActionWin,
                         ::testing::Values(WinCase{1, 4, false}, WinCase{1, 5, true}, WinCase{3, 12, false},
                                           WinCase{3, 13, true}),
                         [](const auto& test) {
                             return "Level" + std::to_string(test.param.level) + "After" +
                                    std::to_string(test.param.finishedDeaths);
                         });

TEST(ActionWin, StoresOnlyAHigherLevel) {
    ActionWorld world;
    world.settings().setInt("actionGameLevel", 7);
    runningPlay(world, 3);
    Play::gameStatus = 1;
    world.runFrames(1);
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 7);
}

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
    ASSERT_TRUE(Play::endScreenViewGameObject);
    EXPECT_EQ(titleOf(*Play::endScreenViewGameObject), "Game Over");
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 0);
    EXPECT_TRUE(Play::isGamePause);
}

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
    for (int i = 0; i < GetParam().ghosts; ++i)
        world.ghost({30.0f + static_cast<float>(i), 30, 2}).TouchEnemieAction(world.node("taluneCenter"));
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
    runningPlay(world, 11);
    EnemieObject& ghost = world.ghost({30, 30, 2});
    ghost.TouchEnemieAction(world.node("taluneCenter"));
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
    EnemieObject& second = world.ghost({30.05f, 30, 2});
    first.node().setWorldPosition({30, 30, 2});  // it walked while the second was made
    world.runFrames(1);
    const std::string expected = level >= 11 ? "disappear" : "enemies";
    EXPECT_EQ(first.node().tag, expected);
    EXPECT_EQ(second.node().tag, expected);
}
INSTANTIATE_TEST_SUITE_P(Levels, ActionCrowd, ::testing::Values(1, 10, 11, 13),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

// Killed ghosts that lie as coins where they fell, at the given flat distances to the right
// of the heroine, before the coin pass has seen them.
std::vector<engine::Node*> coinsAt(ActionWorld& world, std::initializer_list<float> flatDistances) {
    std::vector<engine::Node*> coins;
    for (float x : flatDistances) {
        EnemieObject& ghost = world.ghost({x, 0, 2});
        ghost.TouchEnemieAction(tagged("fireballs"));
        coins.push_back(&ghost.node());
    }
    world.framesUntil([&] { return coins.back()->tag == "coins"; }, 60);
    return coins;
}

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

void unlock(ActionWorld& world, const std::string& item, int mark = talune::kActionUnlockMark) {
    world.settings().setInt(talune::actionUnlockKey(item), mark);
}

TEST(ActionOffers, TheFirstViewOffersOnlyUnlockedWeapons) {
    ActionWorld world;
    unlock(world, "books");
    unlock(world, "speed");
    unlock(world, "knifes", talune::kActionUnlockMark + 1);
    auto& play = world.openPlay(1);
    play.selectWeaponsViewFunction();
    auto rows = offeredRows();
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
        EXPECT_EQ(std::unique(rows.begin(), rows.end()) - rows.begin(), 3) << view;
        world.pressEnter();
    }
}

TEST(ActionOffers, TheTestingModeOffersEverythingAndAsksNoAdverts) {
    ActionWorld world;
    world.openPlay(7);
    Play::showSelectScreen = true;
    world.runFrames(1);
    EXPECT_EQ(offeredRows().size(), 3u);
    EXPECT_FALSE(Play::loadAdsWindow || Play::showAdsWindow);
    EXPECT_FLOAT_EQ(ActionWorld::heroine().TaluneXPMax, 1e14f);
    EXPECT_EQ(Play::enemiesKilled, -999999999);
}

class ActionAdverts : public ::testing::TestWithParam<int> {};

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
            play.viewObjectClicked(row);
        }
        world.runFrames(kFramesPerSecond * 2);
    }
    EXPECT_EQ(talune::FireballObject::fireBallSpacesList.size(), 24u);
    EXPECT_EQ(talune::KnifeObject::fireBallSpacesList.size(), 6u);
    EXPECT_EQ(talune::booksroundObject::booksgroundObjectsList.size(), 3u);
    EXPECT_EQ(Play::itemsDictionary.front().second[0], "3");
    Play::isGamePause = false;
    play.selectWeaponsViewFunction();
    const auto* level = Play::selectWeaponsViewBackground->childNamed("fireball")->childNamed("levelTextGameObject");
    EXPECT_EQ(level->getComponent<engine::world::WorldText>()->text, "level: 4");
}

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
