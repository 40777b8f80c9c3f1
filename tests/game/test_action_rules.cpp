// The numbers that decide an action play: the clock text, the milestone levels, the ghost
// kinds by level, the hits per weapon and level, the win rule, the growth of the power a
// level-up needs, the magnet reach, the stick's steps and the choice of offered items.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/actionScripts/ActionRules.h"

namespace {

using namespace talune;

// Minutes are not folded into hours: 6005 seconds is 100 x 60 + 5, so two digits are a minimum and
// the minutes grow to a third.
TEST(ActionClock, WritesMinutesAndSecondsWithTwoDigitsEach) {
    EXPECT_EQ(actionClockText(0), "00:00");
    EXPECT_EQ(actionClockText(7), "00:07");
    EXPECT_EQ(actionClockText(59), "00:59");
    EXPECT_EQ(actionClockText(60), "01:00");
    EXPECT_EQ(actionClockText(6005), "100:05");
}

TEST(ActionMilestones, ComeAtTheRoundLevelsOnly) {
    // One to five all count, and after that the levels listed are 1 or 2 followed by zeros. The
    // refused 1500 and 1100 show that being a multiple of 100 is not enough. The loop shares one
    // line, so the level is streamed to tell which one failed.
    for (int level : {1, 2, 3, 4, 5, 10, 20, 100, 200, 1000, 2000}) EXPECT_TRUE(isActionMilestone(level)) << level;
    for (int level : {6, 7, 15, 150, 1500, 1100}) EXPECT_FALSE(isActionMilestone(level)) << level;
}

TEST(ActionGhostKinds, EachLevelUpToTwelveAddsARoll) {
    // The count equals the level up to 12 and stays there, which matches the twelve rolls, 0 to
    // 11, that the table below gives a kind.
    EXPECT_EQ(enemyRollCount(1), 1);
    EXPECT_EQ(enemyRollCount(9), 9);
    EXPECT_EQ(enemyRollCount(12), 12);
    EXPECT_EQ(enemyRollCount(13), 12);
    EXPECT_EQ(enemyRollCount(500), 12);
}

struct KindCase {
    int roll;
    std::string ghost;
    float speedBase, maxPower;
};

class ActionGhostRolls : public ::testing::TestWithParam<KindCase> {};

TEST_P(ActionGhostRolls, GiveTheirKind) {
    const EnemyKind& kind = enemyKindOfRoll(GetParam().roll);
    EXPECT_EQ(kind.ghostImageName, GetParam().ghost);
    EXPECT_FLOAT_EQ(kind.speedBase, GetParam().speedBase);
    EXPECT_FLOAT_EQ(kind.maxPower, GetParam().maxPower);
}

// Rolls 9, 10 and 11 share one kind, so twelve rolls give ten different ghosts. The cases are
// named by roll because test names must be unique and "ghosta" would come up three times.
INSTANTIATE_TEST_SUITE_P(Rolls, ActionGhostRolls,
                         ::testing::Values(KindCase{0, "ghostb", 0.5f, 2}, KindCase{1, "ghostf", 1, 2},
                                           KindCase{2, "ghostc", 1, 2}, KindCase{3, "ghosth", 0.5f, 2},
                                           KindCase{4, "ghosti", 2.5f, 1}, KindCase{5, "ghostj", 0.5f, 2},
                                           KindCase{6, "ghostk", 2, 1.5f}, KindCase{7, "ghostl", 0.5f, 4},
                                           KindCase{8, "ghosto", 0.5f, 2}, KindCase{9, "ghosta", 0.5f, 2},
                                           KindCase{10, "ghosta", 0.5f, 2}, KindCase{11, "ghosta", 0.5f, 2}),
                         [](const auto& test) { return "Roll" + std::to_string(test.param.roll); });

// One hit: the weapon's tag and level, and the ghost's strength before and after it. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct HitCase {
    const char* name;
    std::string tag;
    int level;
    float before, after;
};

class ActionHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(ActionHits, TakeStrengthByWeaponAndLevel) {
    // A tolerance is needed because 0.3 has no exact float form, so 2 - 0.3 need not equal 1.7f to
    // the last bit.
    EXPECT_NEAR(powerAfterHit(GetParam().before, GetParam().tag, GetParam().level), GetParam().after, 1e-5f);
}

// A fireball of level 1 or 2 leaves 0 whatever the strength was, even 8; at level 3 it takes 1, as
// books and knives do here. Tags that are no weapon, such as coins, must leave the strength
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Weapons, ActionHits,
    ::testing::Values(HitCase{"FireballKillsOnLevelOne", "fireballs", 1, 8, 0},
                      HitCase{"FireballKillsOnLevelTwo", "fireballs", 2, 2, 0},
                      HitCase{"FireballTakesOneOnLevelThree", "fireballs", 3, 2, 1},
                      HitCase{"BooksTakeOneOnLevelOne", "booksrounds", 1, 2, 1},
                      HitCase{"KnivesTakeOne", "knifes", 5, 4, 3}, HitCase{"AuraTakesLittle", "screaming", 1, 2, 1.7f},
                      HitCase{"CoinsDoNothing", "coins", 1, 2, 2}, HitCase{"TheHeroineDoesNothing", "talune", 1, 2, 2}),
    [](const auto& test) { return std::string(test.param.name); });

// At 0.3 a hit, six hits leave about 0.2 and the seventh ends it. The loop stops only once the
// strength is 0 or less, so a hit that took nothing would hang the test.
TEST(ActionHits, AGhostOfStrengthTwoTakesSevenAuraHits) {
    float power = 2;
    int hits = 0;
    while (power > 0) {
        power = powerAfterHit(power, "screaming", 3);
        ++hits;
    }
    EXPECT_EQ(hits, 7);
}

// The comparison is strict: level 3 needs more than 4 x 3 = 12 deaths, so 12 fails and 13 wins. A
// hugely negative count must not win either.
TEST(ActionWin, NeedsMoreThanFourDeathsPerLevelFinished) {
    EXPECT_FALSE(killWinsLevel(4, 1));
    EXPECT_TRUE(killWinsLevel(5, 1));
    EXPECT_FALSE(killWinsLevel(12, 3));
    EXPECT_TRUE(killWinsLevel(13, 3));
    EXPECT_FALSE(killWinsLevel(-999999999, 1));
}

// Both limits belong to the lower step: 20 still gives 10 and 60 still gives 13. A coin gives half
// the value passed in.
TEST(ActionPower, TheNeedGrowsFasterAfterManyViews) {
    EXPECT_FLOAT_EQ(xpMaxGrowth(0), 10);
    EXPECT_FLOAT_EQ(xpMaxGrowth(20), 10);
    EXPECT_FLOAT_EQ(xpMaxGrowth(21), 13);
    EXPECT_FLOAT_EQ(xpMaxGrowth(60), 13);
    EXPECT_FLOAT_EQ(xpMaxGrowth(61), 20);
    EXPECT_FLOAT_EQ(coinPower(2), 1);
    EXPECT_FLOAT_EQ(coinPower(1.5f), 0.75f);
}

// With the heroine at depth 1 and coins at 21 the 3D reach gives these flat reaches.
TEST(ActionMagnet, EachPickWidensTheFlatReach) {
    const float expected[] = {2.00f, 4.02f, 5.34f, 6.40f};
    for (int picks = 0; picks < 4; ++picks) {
        // Each pick adds 0.3 to a 3D reach of about 20.1. The depth gap is 20, hence the 400: with
        // one pick, the root of 20.4 x 20.4 - 400 is 4.02. A reach below 20 would give NaN, which
        // fails the check.
        const float reach = coinAttractionDistance(0.3f * static_cast<float>(picks));
        EXPECT_NEAR(std::sqrt(reach * reach - 400), expected[picks], 0.01f) << picks;
    }
    // Collecting starts at about 0.89 on the flat, well inside the 2.00 at which an unwidened
    // magnet already pulls.
    EXPECT_NEAR(std::sqrt(kCoinCollectDistance * kCoinCollectDistance - 400), 0.89f, 0.01f);
}

// 0.25 is 2.5 steps and goes down to 2, while 0.75 is 7.5 steps and goes up to 8. Rounding halves
// away from zero would turn the first into 0.3.
TEST(ActionStick, StepsByATenthWithHalvesToTheEvenStep) {
    EXPECT_FLOAT_EQ(quantisedAxis(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(quantisedAxis(0.75f), 0.8f);
    EXPECT_FLOAT_EQ(quantisedAxis(0.12f), 0.1f);
    EXPECT_FLOAT_EQ(quantisedAxis(-1), -1);
}

TEST(ActionBars, ShrinkTowardTheirLeftEnd) {
    EXPECT_FLOAT_EQ(barFill(1).x, 0);
    EXPECT_FLOAT_EQ(barFill(0.5f).scale, 0.5f);
    EXPECT_FLOAT_EQ(barFill(0.5f).x, -0.67f);
}

const std::vector<std::string> kAllItems = {"fireball", "books",       "speed",   "magnet",   "recovery",
                                            "knifes",   "weaponSpeed", "shields", "screaming"};

TEST(ActionOffers, SkipWhatIsLockedAndStopAtThree) {
    // Position 0 is a valid draw for any list that is not empty. The order it leaves does not
    // matter here, since one check has a single unlocked key and the other reads only the size.
    const auto noSwap = [](int) { return 0; };
    EXPECT_EQ(offeredItems(kAllItems, [](const std::string& key) { return key == "fireball"; }, noSwap),
              std::vector<std::string>{"fireball"});
    EXPECT_EQ(offeredItems(kAllItems, [](const std::string&) { return true; }, [](int) { return 0; }).size(), 3u);
}

TEST(ActionOffers, SwapEachPositionWithTheDrawnOne) {
    // Drawing the last position every time moves the last key to the front, then swaps it on.
    std::vector<int> counts;
    const auto rows = offeredItems({"a", "b", "c"}, [](const std::string&) { return true; },
                                   [&](int count) {
                                       counts.push_back(count);
                                       return count - 1;
                                   });
    // The draw is given the size of the whole list each time, not the number of positions left.
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
    // Swapping position 0 with 2 gives c, b, a; position 1 with 2 gives c, a, b; the last swap is
    // with itself.
    EXPECT_EQ(rows, (std::vector<std::string>{"c", "a", "b"}));
}

TEST(ActionOffers, AreDistinct) {
    std::uint32_t seed = 7;
    const auto rows = offeredItems(kAllItems, [](const std::string&) { return true; }, [&](int count) {
        // A fixed seed repeats the same draws on every run, and unsigned arithmetic may wrap. The
        // shift and mask keep the value from 0 to 32767, so the remainder is a valid position.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) & 0x7fff) % count;
    });
    // The set drops repeats, so a key offered twice would make it smaller than 3.
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), 3u);
}

} // namespace
