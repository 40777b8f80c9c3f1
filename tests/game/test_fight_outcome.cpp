// Where a fight leads: a won story fight back into the story at its follow-up step with the
// last hit on screen, a lost one to the start screen, card map fights by their sentinel
// values, and the one-time reports of the first fight and the first win.
#include "engine/audio/AudioSource.h"
#include "game/mainScripts/StartScreen_Script.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "test_fight_support.h"

namespace fight_test {
namespace {

using talune::PlayScreen_Script;

// Looks the screen up through Main on every call, since the fight opens the story screen itself.
// Gives null while no story screen is open, so callers assert on the result before using it.
PlayScreen_Script* storyScreen() {
    engine::Node* node = Main::PlayScreen_Object.get();
    return node ? node->getComponent<PlayScreen_Script>() : nullptr;
}

// Hits every attack until the fight is over.
void winFight(FightWorld& world, FightPlayScreen_Script& fight) {
    // One hit more than maxHitTime wins: 0 needs a single hit, 2 needs three. The count is taken
    // before the loop because a won story fight is destroyed by its last hit, after which the
    // reference must not be read.
    const int hitsToWin = fight.maxHitTime + 1;
    for (int hit = 0; hit < hitsToWin; ++hit) ASSERT_TRUE(world.hitNextAttack(fight));
}

// Lets every attack through.
void loseFight(FightWorld& world) {
    // framesUntil gives a negative number when the limit runs out. The limit has to cover the wait
    // for the first attack plus a beginner's long one, which alone lasts 581 frames.
    ASSERT_GE(world.framesUntil([] { return !FightWorld::fightOpen(); }, 1000), 0);
}

// The player leaves the start screen for the next fight; only one screen is shown at a time.
void leaveStartScreen(FightWorld& world) {
    // A destroyed node goes away at the end of a frame, so one frame must run before the next
    // fight is opened.
    Main::StartScreen_Object->destroy();
    world.runFrames(1);
}

TEST(StoryFightWon, TheStoryGoesOnAtTheFollowUpStepWithTheLastHitInPlaceOfItsPicture) {
    FightWorld world;
    world.haveWonBefore();
    // FightWorld selects slot1, so this is the key under which the story keeps its step. It starts
    // at the fight's own step to make the move to 51 visible.
    world.settings().setInt("step_slot1", 50);
    auto& fight = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        f.aStepAfterWin = 51;
        f.aStepAfterLoss = 50;
        f.killedImageAction = "drawable/sword1";
    });
    ASSERT_GE(world.framesUntil([&] { return fight.enemyInScreen; }, 200), 0);
    // Lets the enemy grow for a few frames, so that its size differs from the 540 it appears with:
    // 540 + 4 x 16 = 604.
    world.runFrames(4);
    // Copied, not referenced, because the enemy goes away with the fight on the winning hit.
    const engine::Vec2 enemySize = fight.aEnemyObject->size;
    ASSERT_TRUE(world.hitNextAttack(fight));

    EXPECT_FALSE(FightWorld::fightOpen());
    PlayScreen_Script* story = storyScreen();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->node().name, "PlayScreen");
    EXPECT_EQ(story->storyStep, 51);
    EXPECT_TRUE(story->cameFromFight);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 51) << "the story stores the step it shows";
    EXPECT_EQ(story->aLabelBasic, "The ghost fades into the mist.");

    EXPECT_TRUE(story->freezPhotoMove);
    engine::Node& picture = *story->rectTransform4;
    EXPECT_EQ(story->buttonImage->spritePath(), "drawable/sword1");
    // With the enemy at 604 before the press, the picture is 620 wide and 620 x 1.5 = 930 high.
    EXPECT_NEAR(picture.size.x, enemySize.x + 16, 1e-3) << "the enemy grew once more in the press frame";
    EXPECT_NEAR(picture.size.y, (enemySize.x + 16) * 1.5f, 1e-3);
    EXPECT_EQ(picture.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(picture.localRotation, 0) << "the winning hit is not turned";

    // The last hit stays put, without the picture's drift, until the next step.
    world.runFrames(120);
    // Two seconds of frames have passed by now, enough for a moving picture to have left the
    // origin.
    EXPECT_EQ(picture.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(story->buttonImage->spritePath(), "drawable/sword1");
    EXPECT_FALSE(Main::StartScreen_Object);
}

TEST(StoryFightLost, LeadsToTheStartScreenWithTheSlotStillAtTheFight) {
    FightWorld world;
    world.haveWonBefore();
    world.settings().setInt("step_slot1", 50);
    world.openFight([](FightPlayScreen_Script& f) {
        f.aStepAfterWin = 51;
        f.aStepAfterLoss = 50;
    });
    loseFight(world);

    ASSERT_TRUE(Main::StartScreen_Object);
    auto* start = Main::StartScreen_Object->getComponent<talune::StartScreen_Script>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Main::StartScreen_Object->name, "StartScreen");
    EXPECT_FALSE(Main::PlayScreen_Object);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 50);

    // The start screen takes clicks again one second later.
    start->MouseClickingEnable = false;
    // The flag was cleared by hand, so only the screen's own delayed step can set it again. At 60
    // frames per second, 59 frames fall just short of the second and two more pass it.
    world.runFrames(59);
    EXPECT_FALSE(start->MouseClickingEnable);
    world.runFrames(2);
    EXPECT_TRUE(start->MouseClickingEnable);
}

// Winning level 12 stores the higher of the stored level and 12, so replaying an easier level
// never takes progress away.
struct CardMapWinCase {
    int storedLevel;
    int expectedLevel;
};

class CardMapFightWon : public ::testing::TestWithParam<CardMapWinCase> {};

TEST_P(CardMapFightWon, RaisesTheCardLevelAndEndsTwoSecondsLater) {
    FightWorld world;
    world.haveWonBefore();
    world.settings().setInt("gameLevel", GetParam().storedLevel);
    auto& fight = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        // A card map fight carries its level in the win value, as the level added to
        // kCardMapStepBase. The loss value is a plain marker without a level.
        f.aStepAfterWin = 12 + FightPlayScreen_Script::kCardMapStepBase;
        f.aStepAfterLoss = FightPlayScreen_Script::kCardMapLossMarker;
    });
    // Unlike a story fight, this one outlives its last hit, so the reference may still be read
    // below.
    winFight(world, fight);

    EXPECT_EQ(world.settings().getInt("gameLevel"), GetParam().expectedLevel);
    EXPECT_TRUE(fight.pauseTheFight);
    EXPECT_FALSE(fight.enemyInScreen);
    ASSERT_TRUE(FightWorld::fightOpen()) << "the won fight stays on screen for a moment";

    // Paused: no attack comes while it waits.
    int framesAttacked = 0;
    // The open check comes first and returns, so the fight is not read once its node is gone. 120
    // frames are the two seconds of the delay.
    const int ended = world.framesUntil([&] {
        if (!FightWorld::fightOpen()) return true;
        framesAttacked += fight.enemyInScreen;
        return false;
    }, 300);
    EXPECT_EQ(ended, 120);
    EXPECT_EQ(framesAttacked, 0);
    EXPECT_FALSE(Main::PlayScreen_Object);
    EXPECT_FALSE(Main::StartScreen_Object);
}

// The stored level lies below, at and above the level won: 5 rises to 12, 12 stays, and 13 is not
// lowered.
INSTANTIATE_TEST_SUITE_P(StoredLevels, CardMapFightWon,
                         ::testing::Values(CardMapWinCase{5, 12}, CardMapWinCase{12, 12}, CardMapWinCase{13, 13}),
                         [](const auto& test) { return "Stored" + std::to_string(test.param.storedLevel); });

// The player is left without an earlier win, as in the story case where a first loss does write
// first_fight. Here the card map values keep the key and the event from appearing.
TEST(CardMapFightLost, EndsAtOnceWithoutTheFirstFightReport) {
    FightWorld world;
    world.openFight([](FightPlayScreen_Script& f) {
        f.aStepAfterWin = 7 + FightPlayScreen_Script::kCardMapStepBase;
        f.aStepAfterLoss = FightPlayScreen_Script::kCardMapLossMarker;
    });
    loseFight(world);
    EXPECT_FALSE(Main::StartScreen_Object);
    EXPECT_FALSE(Main::PlayScreen_Object);
    EXPECT_FALSE(world.settings().hasKey("first_fight"));
    EXPECT_EQ(world.eventCount("first_fight_loss"), 0);
}

// A story fight whose loss value is not the card map's marker loses to the start screen even
// when it won into the card map's range: the two values are read on their own.
TEST(StoryFightLost, OnlyTheLossMarkerSendsALossToTheCardMap) {
    FightWorld world;
    world.haveWonBefore();
    world.openFight([](FightPlayScreen_Script& f) {
        f.aStepAfterWin = 3 + FightPlayScreen_Script::kCardMapStepBase;
        f.aStepAfterLoss = 240;
    });
    loseFight(world);
    EXPECT_TRUE(Main::StartScreen_Object);
}

struct MusicAfterFightCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    int stepAfterWin;
    int stepAfterLoss;
    bool won;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const MusicAfterFightCase& c, std::ostream* os) { *os << c.name; }

class MusicAfterFight : public ::testing::TestWithParam<MusicAfterFightCase> {};

// The fight plays the music quieter; the screen it leads to, other than the story (whose
// steps set their own), gets it back as the home button leaves it.
TEST_P(MusicAfterFight, ComesBackToTheScreensVolumeOutsideTheStory) {
    const MusicAfterFightCase& c = GetParam();
    FightWorld world;
    world.haveWonBefore();
    engine::Node& musicNode = engine::Node::create("music");
    Main::mainAudioBackgroundSource = engine::refOf(musicNode.addComponent<engine::AudioSource>());
    // Differs from both 0.2 and 0.5, so each check below proves that the volume was really set.
    Main::mainAudioBackgroundSource->setVolume(0.3f);
    auto& fight = world.openFight([&](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        f.aStepAfterWin = c.stepAfterWin;
        f.aStepAfterLoss = c.stepAfterLoss;
    });
    world.runFrames(1);
    EXPECT_FLOAT_EQ(Main::mainAudioBackgroundSource->volume(), 0.2f) << "quieter during the fight";
    if (c.won) winFight(world, fight);
    else loseFight(world);
    // A won card map fight stays open for another 120 frames, and the volume is checked only after
    // it has closed. A lost one is already gone here.
    ASSERT_GE(world.framesUntil([] { return !FightWorld::fightOpen(); }, 300), 0);
    EXPECT_FLOAT_EQ(Main::mainAudioBackgroundSource->volume(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ends, MusicAfterFight, ::testing::Values(
    MusicAfterFightCase{"StoryLostToTheStartScreen", 51, 50, false},
    MusicAfterFightCase{"CardMapWon", 12 + FightPlayScreen_Script::kCardMapStepBase,
                        FightPlayScreen_Script::kCardMapLossMarker, true},
    MusicAfterFightCase{"CardMapLost", 12 + FightPlayScreen_Script::kCardMapStepBase,
                        FightPlayScreen_Script::kCardMapLossMarker, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FightReports, TheFirstWinIsReportedOnceAndMakesLaterFightsHarder) {
    FightWorld world;
    auto& first = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        f.aStepAfterWin = 51;
    });
    // A beginner's loss timer starts 500 frames behind, which stretches an attack from 81 frames
    // to 581.
    EXPECT_EQ(first.lossTimer, -500);
    winFight(world, first);
    ASSERT_FALSE(FightWorld::fightOpen());
    // A first fight that is won counts for both reports, and each stores its own key so that it is
    // not sent again.
    EXPECT_EQ(world.eventCount("first_fight_win"), 1);
    EXPECT_EQ(world.eventCount("win_one_time_fight"), 1);
    EXPECT_EQ(world.settings().getInt("first_fight"), 1);
    EXPECT_EQ(world.settings().getInt("win_one_time_fight"), 1);

    world.runFrames(1);
    auto& second = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        f.aStepAfterWin = 51;
    });
    // No call to haveWonBefore here: the key stored by the first win is what takes the head start
    // away.
    EXPECT_EQ(second.lossTimer, 0);
    // 960 / 60 = 16 units of growth per frame, against 3.2 for a beginner.
    EXPECT_FLOAT_EQ(second.screenRatio, kScreenHeight / 60);
    winFight(world, second);
    EXPECT_EQ(world.eventCount("first_fight_win"), 1);
    EXPECT_EQ(world.eventCount("win_one_time_fight"), 1);
}

TEST(FightReports, AFirstLossIsReportedOnceAndAWinAfterItOnlyAsTheFirstWin) {
    FightWorld world;
    world.openFight([](FightPlayScreen_Script& f) { f.aStepAfterWin = 51; });
    loseFight(world);
    EXPECT_EQ(world.eventCount("first_fight_loss"), 1);
    // The key is set by a loss as well as by a win, so it marks that a first fight took place, not
    // how it ended.
    EXPECT_EQ(world.settings().getInt("first_fight"), 1);
    leaveStartScreen(world);

    world.openFight([](FightPlayScreen_Script& f) { f.aStepAfterWin = 51; });
    loseFight(world);
    EXPECT_EQ(world.eventCount("first_fight_loss"), 1) << "later losses report nothing";
    leaveStartScreen(world);

    auto& won = world.openFight([](FightPlayScreen_Script& f) {
        f.maxHitTime = 0;
        f.aStepAfterWin = 51;
    });
    winFight(world, won);
    ASSERT_FALSE(FightWorld::fightOpen());
    // The first loss used up the first-fight report, while the first-win report has its own key
    // and is still due.
    EXPECT_EQ(world.eventCount("first_fight_win"), 0);
    EXPECT_EQ(world.eventCount("win_one_time_fight"), 1);
}

} // namespace
} // namespace fight_test
