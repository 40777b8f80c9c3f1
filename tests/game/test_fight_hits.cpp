// Firing, reloading, hits and their pictures, and a second start of a running fight.
#include <set>

#include "engine/audio/AudioSource.h"
#include "test_fight_support.h"

namespace fight_test {
namespace {

// The node must carry a Button, as the component pointer is dereferenced directly.
engine::ui::Button& buttonOf(const engine::Node& node) { return *node.getComponent<engine::ui::Button>(); }

class HitsToWin : public ::testing::TestWithParam<int> {};

// The limit is the number of hits the enemy survives: with 0 the first hit wins, with 5 the sixth
// does.
TEST_P(HitsToWin, TheHitAboveMaxHitTimeWins) {
    const int maxHitTime = GetParam();
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([&](FightPlayScreen_Script& f) {
        f.maxHitTime = maxHitTime;
        f.aStepAfterWin = 51;
    });
    int hits = 0;
    // The bound on hits ends the loop after one hit too many if the fight never closes, and the
    // count below then fails. The fight is read only while it is open; the checks after the loop
    // use the counter and the open state alone.
    while (FightWorld::fightOpen() && hits <= maxHitTime + 1) {
        if (hits == maxHitTime) {
            EXPECT_EQ(fight.hitTime, maxHitTime) << "one hit short, the fight goes on";
        }
        ASSERT_TRUE(world.hitNextAttack(fight));
        ++hits;
    }
    EXPECT_FALSE(FightWorld::fightOpen());
    EXPECT_EQ(hits, maxHitTime + 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, HitsToWin, ::testing::Values(0, 1, 5));

TEST(FightFiring, AMissCostsOnlyTheReload) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([](FightPlayScreen_Script& f) { f.aGunReloadTime = 0.25f; });
    // Fired right after the start, before the first attack, so there is nothing to hit: no picture
    // appears and the hit count stays 0.
    world.tap(*fight.aGunButton);

    EXPECT_FALSE(buttonOf(*fight.aGunButton).interactable);
    EXPECT_FLOAT_EQ(imageOf(*fight.aGunButton).color.a, 0.3f);
    EXPECT_EQ(fight.hitTime, 0);
    EXPECT_TRUE(fight.screenKilledActionView->children().empty());
    EXPECT_FALSE(fight.enemyInScreen);

    // Reloaded 0.25 s (15 frames) after the release that clicked.
    const int reloaded = world.framesUntil([&] { return buttonOf(*fight.aGunButton).interactable; }, 60);
    EXPECT_EQ(reloaded, 15);
    EXPECT_FLOAT_EQ(imageOf(*fight.aGunButton).color.a, 1.0f);
}

TEST(FightFiring, PressesDuringTheReloadDoNothing) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight();
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 200), 0);
    const int timerBefore = fight.lossTimer;
    // The button is switched off by hand instead of by a shot, because a shot now would hit the
    // enemy and end the attack this test needs to keep running.
    fight.aGunButton->getComponent<engine::ui::Button>()->interactable = false;
    world.tap(*fight.aGunButton);
    EXPECT_EQ(fight.hitTime, 0);
    EXPECT_TRUE(fight.enemyInScreen);
    // A tap lasts two frames, press and release, and the timer gains one per frame. The refused
    // press therefore neither stops nor resets the attack.
    EXPECT_EQ(fight.lossTimer, timerBefore + 2);
}

TEST(FightFiring, AHitLeavesAPictureAsWideAsTheEnemyThatFadesOut) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([](FightPlayScreen_Script& f) { f.killedImageAction = "drawable/blood1"; });
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 200), 0);
    // Lets the enemy grow to a size that differs from its starting one, so the picture must take
    // its size from the moment of the hit.
    world.runFrames(5);
    ASSERT_TRUE(world.hitNextAttack(fight));

    ASSERT_EQ(fight.screenKilledActionView->children().size(), 1u);
    engine::Node& hit = *fight.screenKilledActionView->child(0);
    // The enemy had grown for 6 frames (5 and the press frame) when the release hit it.
    const float enemySide = kScreenWidth + 6 * 16.0f;
    EXPECT_NEAR(hit.size.x, enemySide, 1e-3);
    // The picture is one and a half times as high as it is wide.
    EXPECT_NEAR(hit.size.y, enemySide * 1.5f, 1e-3);
    EXPECT_EQ(hit.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(imageOf(hit).spritePath(), "drawable/blood1");
    EXPECT_TRUE(imageOf(hit).preserveAspect);
    EXPECT_EQ(hit.localRotation, 0) << "only sword cuts are turned";

    EXPECT_EQ(fight.aEnemyObject->size, (engine::Vec2{0, 0})) << "the enemy is sent away";
    EXPECT_FALSE(fight.enemyInScreen);
    // The hit also clears the count of the attack, so the next one starts from 0.
    EXPECT_EQ(fight.lossTimer, 0);

    world.runFrames(50);
    // The picture loses about 0.01 of its opacity per frame. The frame of the hit counts as the
    // first, so 51 frames leave 1 - 0.51 = 0.49, and the tolerance allows for one frame either
    // way.
    EXPECT_NEAR(imageOf(hit).color.a, 0.49f, 0.011f);
    const int gone = world.framesUntil([&] { return fight.screenKilledActionView->children().empty(); }, 200);
    // 51 frames of fading so far; about 100 in all.
    EXPECT_GE(gone, 49);
    // With the 51 frames before, the picture is gone after 100 or 101 in all. Its node leaves the
    // parent then, so the reference to it must not be read after this wait.
    EXPECT_LE(gone, 50);
}

struct TurnCase {
    const char* picture;
    bool turned;
};

class HitPictureTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(HitPictureTurn, OnlySwordCutsAreTurnedAtRandom) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight([](FightPlayScreen_Script& f) {
        f.killedImageAction = GetParam().picture;
        // High enough that six hits cannot win and close the fight in the middle of the loop.
        f.maxHitTime = 100;
        f.aEnemyAttackMaxTime = 60;
    });
    std::set<float> angles;
    for (int hit = 0; hit < 6; ++hit) {
        ASSERT_TRUE(world.hitNextAttack(fight));
        const auto& pictures = fight.screenKilledActionView->children();
        // Earlier pictures may still be fading in the same parent; the newest is the last child.
        const float angle = pictures.back()->localRotation;
        if (GetParam().turned) {
            EXPECT_GE(angle, -90.0f);
            EXPECT_LE(angle, 0.0f);
        } else {
            EXPECT_EQ(angle, 0.0f);
        }
        angles.insert(angle);
    }
    // Six random turns must give at least two different angles, which catches a fixed angle within
    // the range. Pictures that are not turned leave the single value 0 in the set.
    EXPECT_EQ(angles.size() > 1, GetParam().turned);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HitPictureTurn,
                         ::testing::Values(TurnCase{"drawable/sword1", true}, TurnCase{"drawable/blood1", false},
                                           TurnCase{"drawable/dust1", false}));

TEST(FightStart, LaysOutTheScreenAndPreloadsItsSounds) {
    FightWorld world;
    auto& fight = world.openFight([](FightPlayScreen_Script& f) {
        f.aEnemyImage = "drawable/sc";
        f.aGunButtonImage = "drawable/rockbutton";
        f.aEnemySoundFile = "raw/stone";
        f.aGunButtonSound = "raw/stone";
        f.killedImageAction = "drawable/dust1";
        f.aEnemyYGap = 120;
    });
    // The expected layout is worked out from the screen size, so the checks follow if the size of
    // the test screen changes.
    const float w = kScreenWidth, h = kScreenHeight, bw = w / 2.1f, bh = h / 8;
    EXPECT_FALSE(fight.pauseTheFight);
    EXPECT_EQ(fight.canvasWidth, w);
    EXPECT_EQ(fight.canvasHeight, h);

    engine::Node& screen = fight.node();
    std::vector<std::string> names;
    for (const auto& child : screen.children()) names.push_back(child->name);
    // The comparison covers the order of the children as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"preLoadImage", "aEnemyObject", "screenKilledActionView", "aMainTitle",
                                               "aGunButton"}));
    EXPECT_EQ(fight.killedImage4234->spritePath(), "drawable/dust1");
    // The preloaded picture is fully transparent, so it is present from the start without being
    // seen.
    EXPECT_EQ(fight.killedImage4234->color.a, 0);
    EXPECT_EQ(fight.aEnemyObject->size, (engine::Vec2{0, 0}));
    EXPECT_EQ(fight.aEnemyObject->localPosition, (engine::Vec3{0, 120, 0}));
    EXPECT_EQ(imageOf(*fight.aEnemyObject).spritePath(), "drawable/sc");
    EXPECT_EQ(fight.screenKilledActionView->size, (engine::Vec2{w, h}));
    EXPECT_EQ(fight.aGunButton->size, (engine::Vec2{bw, bh}));
    EXPECT_EQ(fight.aGunButton->localPosition, (engine::Vec3{bw / 1.9f, bh / 2 - 408, 0}));
    EXPECT_EQ(imageOf(*fight.aGunButton).spritePath(), "drawable/rockbutton");
    EXPECT_FLOAT_EQ(imageOf(*fight.aGunButton).pixelsPerUnitMultiplier, h / 500);

    // One looping channel for the enemy and one silent channel per distinct preloaded sound.
    EXPECT_EQ(fight.lastPathAudioLoad, ",raw/stone,,raw/as,");
    int channels = 0;
    for (const auto& component : screen.components()) channels += dynamic_cast<engine::AudioSource*>(component.get()) != nullptr;
    // One for the enemy, one for raw/stone and one for raw/as.
    EXPECT_EQ(channels, 3);
    EXPECT_TRUE(fight.aEnemySound->loop);
}

TEST(FightStart, ALandscapeScreenFightsInACentredSquare) {
    FightWorld world;
    // The size must change before the fight opens, because the start reads it to lay out the
    // canvas.
    engine::input().setScreenSize(1200, 800);
    auto& fight = world.openFight();
    EXPECT_EQ(fight.canvasWidth, 800);
    EXPECT_EQ(fight.canvasHeight, 800);
    // Worked out from the side of the square, about 2.67; the full width of 1200 would give 4.
    EXPECT_FLOAT_EQ(fight.screenRatio, 800.0f / 60 / 5);
}

TEST(FightStart, ASecondStartBuildsTheScreenAnewAndKeepsTheEnemyChannel) {
    FightWorld world;
    world.haveWonBefore();
    auto& fight = world.openFight();
    // The restart comes in the middle of an attack, so the checks below show that the running
    // attack is dropped too.
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 200), 0);
    engine::AudioSource* channel = fight.aEnemySound;
    // Sound channels are components of the screen node, so a sound loaded again would raise this
    // count.
    const std::size_t components = fight.node().components().size();

    fight.startNewCardGame();
    world.runFrames(1);
    EXPECT_EQ(fight.aEnemySound, channel);
    EXPECT_EQ(fight.node().components().size(), components) << "no sound is loaded twice";
    EXPECT_FALSE(fight.enemyInScreen);
    // The same five elements as after a first start; leftovers from the earlier one would add to
    // them.
    EXPECT_EQ(fight.node().children().size(), 5u) << "the earlier elements are gone";
    EXPECT_EQ(fight.aEnemyObject->size, (engine::Vec2{0, 0}));

    // The new fight's first attack comes 2 s after the restart, which counts from the frame
    // run just after it.
    const int frames = world.framesUntil([&] { return fight.enemyInScreen; }, 200);
    EXPECT_EQ(frames, 120);
}

} // namespace
} // namespace fight_test
