// The story's way through a fight: a step whose load column holds a fight record opens the
// fight with the record's values, and the fight's outcome leads back into the story or out
// to the start screen.
#include <stdexcept>

#include "game/playScripts/PlayScreen_Script.h"
#include "test_fight_support.h"

namespace fight_test {
namespace {

using talune::PlayScreen_Script;

// The fixture's step 0 leads by its first option to step 50, which opens the ghost fight.
FightPlayScreen_Script& chooseTheFightStep(FightWorld& world) {
    engine::Node& storyNode = engine::Node::create("PlayScreen");
    Main::PlayScreen_Object = storyNode.ref();
    auto& story = storyNode.addComponent<PlayScreen_Script>();
    story.firstStart();
    world.runFrames(61);
    world.tap(*story.myButton1);
    engine::Node* fight = Main::FightPlayScreen_Object.get();
    if (!fight) throw std::runtime_error("the fight step opened no fight");
    return *fight->getComponent<FightPlayScreen_Script>();
}

TEST(StoryFightPath, TheFightStepOpensTheFightWithTheRecordsValues) {
    FightWorld world;
    FightPlayScreen_Script& fight = chooseTheFightStep(world);

    // How the record reads is the record parser's own concern; here the fight must get it whole.
    const talune::FightSettings record{.aEnemyImage = "drawable/ghost",
                                       .aEnemySoundFile = "raw/ghost",
                                       .aGunButtonImage = "drawable/swordbutton",
                                       .aGunButtonSound = "raw/gun6",
                                       .aGunReloadTime = 0.25f,
                                       .aEnemyAttackMinTime = 50,
                                       .aEnemyAttackMaxTime = 150,
                                       .aEnemyYGap = 80,
                                       .killedImageAction = "drawable/sword1",
                                       .maxHitTime = 2,
                                       .aStepAfterWin = 51,
                                       .aStepAfterLoss = 50};
    EXPECT_EQ(fight.node().name, "FightPlayScreen");
    EXPECT_TRUE(static_cast<const talune::FightSettings&>(fight) == record) << "every value of the record";
    EXPECT_FALSE(fight.pauseTheFight) << "the story started the fight";
    EXPECT_EQ(world.settings().getInt("step_slot1"), 50);

    world.runFrames(1);
    EXPECT_FALSE(Main::PlayScreen_Object) << "the story screen gives way to the fight";
    EXPECT_EQ(world.eventCount("error_catch_202401174438"), 0);
}

TEST(StoryFightPath, AWonFightGoesOnAtTheFollowUpStep) {
    FightWorld world;
    FightPlayScreen_Script& fight = chooseTheFightStep(world);
    for (int hit = 0; hit < 3; ++hit) ASSERT_TRUE(world.hitNextAttack(fight));
    world.runFrames(1);

    EXPECT_FALSE(FightWorld::fightOpen());
    ASSERT_TRUE(Main::PlayScreen_Object);
    EXPECT_EQ(Main::PlayScreen_Object->getComponent<PlayScreen_Script>()->storyStep, 51);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 51);
}

TEST(StoryFightPath, ALostFightLeavesTheSlotAtTheFightStep) {
    FightWorld world;
    chooseTheFightStep(world);
    ASSERT_GE(world.framesUntil([] { return !FightWorld::fightOpen(); }, 1000), 0);

    EXPECT_TRUE(Main::StartScreen_Object);
    EXPECT_FALSE(Main::PlayScreen_Object);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 50) << "continuing the slot opens the same fight";
}

} // namespace
} // namespace fight_test
