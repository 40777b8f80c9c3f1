// The fight's clock: when attacks come, how long one may last, how fast the enemy grows.
#include <set>

#include "test_fight_support.h"

namespace fight_test {
namespace {

// The frame now running or about to run; a call scheduled in it counts its delay from it.
std::uint64_t currentFrame(const FightWorld& world) { return world.scene.frame(); }
std::uint64_t lastFrame(const FightWorld& world) { return world.scene.frame() - 1; }

struct FirstAttackCase {
    int attackMaxTime;  // hundredths of a second
    int expectedFrames;
};

class FirstAttack : public ::testing::TestWithParam<FirstAttackCase> {};

TEST_P(FirstAttack, ComesAfterTheWholeSecondsOfTheLongestDelay) {
    FightWorld world;
    auto& fight = world.openFight([](FightPlayScreen_Script& f) { f.aEnemyAttackMaxTime = GetParam().attackMaxTime; });
    const std::uint64_t opened = currentFrame(world);
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 400), 0);
    EXPECT_EQ(lastFrame(world) - opened, static_cast<std::uint64_t>(GetParam().expectedFrames));
    EXPECT_EQ(fight.aEnemyObject->size, (engine::Vec2{kScreenWidth, kScreenWidth})) << "the enemy shows W x W";
}

INSTANTIATE_TEST_SUITE_P(Delays, FirstAttack,
                         ::testing::Values(FirstAttackCase{240, 120}, FirstAttackCase{199, 60},
                                           FirstAttackCase{100, 60}, FirstAttackCase{300, 180}),
                         [](const auto& test) { return "Max" + std::to_string(test.param.attackMaxTime); });

TEST(FightTiming, NothingHappensBeforeTheStart) {
    FightWorld world;
    engine::Node& node = engine::Node::create("FightPlayScreen");
    node.addComponent<engine::ui::UILayer>();
    auto& fight = node.addComponent<FightPlayScreen_Script>();
    world.runFrames(300);
    EXPECT_TRUE(fight.pauseTheFight);
    EXPECT_FALSE(fight.enemyInScreen);
    EXPECT_TRUE(node.children().empty()) << "the screen is built by startNewCardGame only";
}

struct AttackDelayCase {
    int minTime, maxTime;  // hundredths of a second
};

class AttackDelays : public ::testing::TestWithParam<AttackDelayCase> {};

// Between attacks the delay is a whole number of hundredths from the minimum to one less
// than the maximum: in frames at 60 per second, from 0.6 x minimum to 0.6 x (maximum - 1),
// rounded up to the frame in which it falls due.
TEST_P(AttackDelays, LieBetweenTheMinimumAndOneBelowTheMaximum) {
    const auto [minTime, maxTime] = GetParam();
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([&](FightPlayScreen_Script& f) {
        f.maxHitTime = 1000;
        f.aEnemyAttackMinTime = minTime;
        f.aEnemyAttackMaxTime = maxTime;
    });
    std::set<std::uint64_t> delays;
    for (int hit = 0; hit < 25; ++hit) {
        ASSERT_TRUE(world.hitNextAttack(fight));
        const std::uint64_t hitFrame = lastFrame(world);
        ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 400), 0);
        delays.insert(lastFrame(world) - hitFrame);
    }
    const auto shortest = static_cast<std::uint64_t>((minTime * 6 + 9) / 10);
    const auto longest = static_cast<std::uint64_t>(((maxTime - 1) * 6 + 9) / 10);
    EXPECT_GE(*delays.begin(), shortest);
    EXPECT_LE(*delays.rbegin(), longest);
    EXPECT_GT(delays.size(), 1u) << "the delay is drawn anew for every attack";
}

INSTANTIATE_TEST_SUITE_P(Ranges, AttackDelays,
                         ::testing::Values(AttackDelayCase{55, 240}, AttackDelayCase{55, 60},
                                           AttackDelayCase{100, 103}),
                         [](const auto& test) {
                             return "From" + std::to_string(test.param.minTime) + "To" + std::to_string(test.param.maxTime);
                         });

TEST(FightTiming, TheLastAttackComesAfterExactlyTwoSeconds) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 3;
        f.aEnemyAttackMinTime = 55;
        f.aEnemyAttackMaxTime = 60;
    });
    for (int hit = 1; hit <= 3; ++hit) ASSERT_TRUE(world.hitNextAttack(fight));
    ASSERT_EQ(fight.hitTime, 3);
    const std::uint64_t hitFrame = lastFrame(world);
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 400), 0);
    EXPECT_EQ(lastFrame(world) - hitFrame, 120u);
}

struct AttackLengthCase {
    const char* player;
    bool wonBefore;
    int framesToLose;
    float growthPerFrame;  // layout units on each side, with H = 960
};

class AttackLength : public ::testing::TestWithParam<AttackLengthCase> {};

TEST_P(AttackLength, LosesAfterItsFramesWhileTheEnemyGrows) {
    const AttackLengthCase& c = GetParam();
    FightWorld world;
    if (c.wonBefore) world.haveWonBefore();
    auto& fight = world.openFight();
    EXPECT_FLOAT_EQ(fight.screenRatio, c.growthPerFrame);
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 400), 0);
    const std::uint64_t attackFrame = lastFrame(world);

    world.runFrames(10);
    EXPECT_NEAR(fight.aEnemyObject->size.x, kScreenWidth + 10 * c.growthPerFrame, 1e-3);
    EXPECT_NEAR(fight.aEnemyObject->size.y, kScreenWidth + 10 * c.growthPerFrame, 1e-3);

    ASSERT_GE(world.framesUntil([] { return static_cast<bool>(Main::StartScreen_Object); }, 700), 0);
    EXPECT_EQ(lastFrame(world) - attackFrame, static_cast<std::uint64_t>(c.framesToLose));
}

INSTANTIATE_TEST_SUITE_P(Players, AttackLength,
                         ::testing::Values(AttackLengthCase{"Winner", true, 81, 16.0f},
                                           AttackLengthCase{"Beginner", false, 581, 3.2f}),
                         [](const auto& test) { return std::string(test.param.player); });

TEST(FightTiming, ArrowKeysNudgeTheEnemy) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([](FightPlayScreen_Script& f) { f.aEnemyYGap = 100; });
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 400), 0);
    const engine::Vec2 sizeBefore = fight.aEnemyObject->size;

    engine::input().keyPress(engine::Key::Up);
    engine::input().keyPress(engine::Key::Right);
    world.runFrames(3);
    engine::input().keyRelease(engine::Key::Up);
    engine::input().keyRelease(engine::Key::Right);
    world.runFrames(1);

    EXPECT_EQ(fight.aEnemyObject->localPosition, (engine::Vec3{-30, 70, 6}));
    // Each held frame shrinks it by 1.5 x 16 while the attack grows it by 16.
    EXPECT_NEAR(fight.aEnemyObject->size.x, sizeBefore.x + 4 * 16 - 3 * 24, 1e-3);

    // Held on, the shrink takes it down to nothing and no further (the attack then grows
    // it by 16 again): a hit leaves a picture of its size, which must not be turned inside out.
    fight.aEnemyObject->size = {40, 40};
    engine::input().keyPress(engine::Key::Right);
    world.runFrames(10);
    engine::input().keyRelease(engine::Key::Right);
    EXPECT_EQ(fight.aEnemyObject->size, (engine::Vec2{16, 16}));
}

} // namespace
} // namespace fight_test
