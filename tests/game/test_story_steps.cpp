// The story screen's start and its step machine on the fixture story.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/text/TextShaper.h"
#include "engine/services/Adverts.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "../engine/half_em_metrics.h"
#include "test_story_support.h"

using story_test::stepAction;
using story_test::StoryWorld;
using talune::PlayScreen_Script;

namespace {

// The step is stored before the screen opens because firstStart reads it there. No frame has run
// when this returns, so the options are still hidden. The reference is valid as long as the
// screen's node lives.
PlayScreen_Script& storyAt(StoryWorld& world, int step, const std::string& slot = "slot1") {
    world.settings().setInt("step_" + slot, step);
    return world.openStory(slot);
}

// Presses an option once it is offered (one second, the 61st frame step, after the step
// began), and lets the next step begin.
void chooseOption(StoryWorld& world, engine::Node* button) {
    world.runFrames(61);
    // A failed assertion leaves this helper only, and the calling test goes on with the option
    // unpressed. The checks that follow then fail as well, so the first message is the one to
    // read.
    ASSERT_TRUE(button->activeSelf()) << button->name << " is not offered";
    world.tap(*button);
}

// With stored false the key is left out altogether and storedStep is ignored. shown is the step
// expected both on the screen and in the settings afterwards.
struct ResumeCase {
    bool stored;
    int storedStep;
    int shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResumeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << (c.stored ? "stored " + std::to_string(c.storedStep) : std::string("nothing stored"));
}

class StoryResume : public ::testing::TestWithParam<ResumeCase> {};

// Uses slot2 to show that the step is read from and written to the slot named in the settings. A
// step corrected on opening is also stored, so 700 turns into 694 in the settings too.
TEST_P(StoryResume, StartsFromTheSlotsStoredStep) {
    StoryWorld world;
    if (GetParam().stored) world.settings().setInt("step_slot2", GetParam().storedStep);
    PlayScreen_Script& story = world.openStory("slot2");
    EXPECT_EQ(story.slotName, "slot2");
    EXPECT_EQ(story.storyStep, GetParam().shown);
    EXPECT_EQ(world.settings().getInt("step_slot2"), GetParam().shown);
}

// 699 and 700 mark the border: 699 is resumed as it stands, while 700 sends the player back to
// 694.
INSTANTIATE_TEST_SUITE_P(Stored, StoryResume, ::testing::Values(
    ResumeCase{false, 0, 0}, ResumeCase{true, 0, 0}, ResumeCase{true, 3, 3},
    ResumeCase{true, 699, 699}, ResumeCase{true, 700, 694}));

// The screen is built by hand because the two fields must be set between addComponent and
// firstStart, which openStory leaves no room for. With cameFromFight set, the screen's own 121
// wins over the stored 120 and replaces it.
TEST(StoryStart, AScreenOpenedByAWonFightKeepsTheFightsStep) {
    StoryWorld world;
    world.settings().setString("SelectedSlotName", "slot1");
    world.settings().setInt("step_slot1", 120);
    engine::Node& node = engine::Node::create("PlayScreen");
    auto& story = node.addComponent<PlayScreen_Script>();
    story.storyStep = 121;
    story.cameFromFight = true;
    story.firstStart();
    EXPECT_EQ(story.storyStep, 121);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 121);
    EXPECT_EQ(story.aLabelBasic, "The ghost is gone.");
}

TEST(StoryStart, BuildsTheLayoutInAPortraitWindow) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    EXPECT_EQ(story.canvasWidth, 540);
    EXPECT_EQ(story.canvasHeight, 960);
    EXPECT_EQ(story.mainImage->size, (engine::Vec2{540, 960}));
    EXPECT_EQ(story.mainImage->localPosition, (engine::Vec3{0, 120, 0}));
    // 960 / 16 / 4 is 15, so the label sits at 15 - 240 = -225.
    EXPECT_EQ(story.mainLabel_Obj->localPosition.y, 960.0f / 16 / 4 - 240);
    const float bw = 540 / 2.1f, bh = 120;
    // A button is about 257 wide and its centre 135.3 from the middle, which leaves some 13 units
    // between the two. myButton1 is the one on the right, at positive x.
    EXPECT_FLOAT_EQ(story.myButton1->localPosition.x, bw / 1.9f);
    EXPECT_FLOAT_EQ(story.myButton2->localPosition.x, -bw / 1.9f);
    EXPECT_FLOAT_EQ(story.myButton1->localPosition.y, bh / 2 - 408);  // int(960 / 2.35) = 408
    EXPECT_EQ(story.myTextBoxObject->localPosition.y, 240);
    // The casts cut off fractions: 1.3 * 540 / 20 = 35.1 gives 35 here, and 540 / 25 * 1.3 = 28.08
    // gives the options' font size of 28.
    EXPECT_EQ(story.mainLabel_text->maxSize, static_cast<int>(1.3f * 540 / 20));
    EXPECT_EQ(story.text1->fontSize, static_cast<int>(540.0f / 25 * 1.3f));
    EXPECT_NE(story.node().childNamed("aControlPanel"), nullptr);
    EXPECT_EQ(story.buttonImage->spritePath(), "drawable/forest");
}

// At the option's font size of 28 a character is 14 units wide here, so 18 of them fill the
// 257-unit button to within its outline.
TEST(StoryStart, OptionLabelsStayInsideThePillsOutline) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    ui_test::HalfEmMetrics metrics;
    const engine::Vec2 rect = story.text1->node().size;
    // The free space wanted on each side of a line. It leaves about 233 of the 257 units, so at 14
    // units a character 16 fit on a line.
    constexpr float kOutlineAndAir = 12;
    struct Case {
        const char* label;
        std::size_t lines;
    };
    // Both long labels have 18 characters, 252 units, which would leave under 3 units on each side
    // and so must break. The second has no space to break at and has to be split inside the word.
    for (const Case& c : {Case{"Go on", 1}, Case{"Read the end again", 2}, Case{"Abcdefghijklmnopqr", 2}}) {
        story.text1->text = c.label;
        const engine::ui::TextLayout& layout = story.text1->layout(rect, metrics);
        EXPECT_EQ(layout.lines.size(), c.lines) << c.label;
        for (const float width : layout.lineWidths) EXPECT_GE((rect.x - width) / 2, kOutlineAndAir) << c.label;
    }
}

// The shorter side sets both canvas measures, and the layer and the picture follow it. The window
// size must be set before the screen opens, since the layout is built then.
TEST(StoryStart, ALandscapeWindowGetsACentredSquare) {
    StoryWorld world;
    engine::input().setScreenSize(960, 540);
    PlayScreen_Script& story = storyAt(world, 3);
    EXPECT_EQ(story.canvasWidth, 540);
    EXPECT_EQ(story.canvasHeight, 540);
    EXPECT_EQ(story.node().getComponent<engine::ui::UILayer>()->size(), (engine::Vec2{540, 540}));
    EXPECT_EQ(story.mainImage->size, (engine::Vec2{540, 540}));
}

// An option carries its target step as text in stepAction. Pressing it stores that step and the
// option's own label for the slot.
TEST(StorySteps, AnOptionStoresItsStepAndTextThenShowsTheStep) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 13);
    EXPECT_EQ(story.text1->text, "Cross");
    EXPECT_EQ(stepAction(story.myButton1), "57");
    EXPECT_EQ(stepAction(story.myButton2), "29");
    chooseOption(world, story.myButton1);
    EXPECT_EQ(story.storyStep, 57);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 57);
    EXPECT_EQ(world.settings().getString("aOption_slot1"), "Cross");
    // The step's text may be divided between these two fields while it appears, so they are joined
    // to compare the whole sentence wherever the division lies.
    EXPECT_EQ(story.aLabelTemp + story.aLabelBasic, "Across the river.");
    // An empty buttonName shows that the press has been used up and can't trigger a second change.
    EXPECT_TRUE(story.buttonName.empty());
}

// At 60 frames a second the 60th frame is still too early and the 61st shows the option. An action
// of "0" means that there is no such option, so its button stays hidden.
TEST(StorySteps, OptionsAppearOneSecondAfterTheStepAndOnlyWhenTheyLeadSomewhere) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    world.runFrames(60);
    EXPECT_FALSE(story.myButton1->activeSelf());
    world.runFrames(1);
    EXPECT_TRUE(story.myButton1->activeSelf());
    EXPECT_FALSE(story.myButton2->activeSelf());  // its action is "0"
}

// The first option of step 0 normally leads to step 1; with the skip it lands on 2, and 2 is also
// what gets stored. Step 29 is passed over in the same way, to 30.
TEST(StorySteps, TheInputSkipPassesOverTheEntrySteps) {
    StoryWorld world;
    world.settings().setString("Skip-Input", "");
    PlayScreen_Script& story = storyAt(world, 0);
    chooseOption(world, story.myButton1);
    EXPECT_EQ(story.storyStep, 2);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 2);
    story.storyStep = 29;
    story.changeScreen();
    EXPECT_EQ(story.storyStep, 30);
}

// Opening on step 0 reports that milestone without the language, and step 3 is no milestone, so it
// reports nothing. Step 13 then brings both events. Coming back to 13 or 0 must not raise a count
// again.
TEST(StorySteps, MilestonesAreReportedOnceAndTheLanguageWithTheFirstAfterStepZero) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 0);
    EXPECT_EQ(world.eventCount("step_0"), 1);
    EXPECT_EQ(world.eventCount("lang_english"), 0);
    story.storyStep = 3;
    story.changeScreen();
    EXPECT_EQ(world.eventCount("lang_english"), 0);
    story.storyStep = 13;
    story.changeScreen();
    EXPECT_EQ(world.eventCount("step_13"), 1);
    EXPECT_EQ(world.eventCount("lang_english"), 1);
    // The mark that keeps a milestone from being reported twice. It shares the "step_" prefix with
    // the slots' progress keys, so a slot must not be named like a number.
    EXPECT_EQ(world.settings().getInt("step_13"), 1);
    story.storyStep = 13;
    story.changeScreen();
    story.storyStep = 0;
    story.changeScreen();
    EXPECT_EQ(world.eventCount("step_13"), 1);
    EXPECT_EQ(world.eventCount("step_0"), 1);
    EXPECT_EQ(world.eventCount("lang_english"), 1);
}

// A step whose record is damaged shows step 0 instead, and nothing the player does on this
// screen afterwards stores a step over the slot's progress.
TEST(StorySteps, ADamagedStepShowsStepZeroAndLeavesTheSlotAsItWas) {
    // spoil runs once the screen stands on step 3, whose first option leads to step 4. The damage
    // therefore comes to light when the option is pressed and not while the screen opens.
    struct Case {
        const char* damage;
        std::function<void(PlayScreen_Script&)> spoil;
    };
    // Builds a case that overwrites one cell of the story. The inner function copies the two
    // pointers, which is enough because they point to string literals.
    auto setConfig = [](const char* key, const char* value) {
        return [=](PlayScreen_Script&) { Main::storyDictionaryConfig[key] = value; };
    };
    // The first case bends the option's target to a step that doesn't exist; the others damage one
    // cell of step 4 each. Missing cells, numbers out of range and malformed text must all end in
    // the same fallback.
    const std::vector<Case> cases = {
        {"no such step", [](PlayScreen_Script& s) { s.myButton1->getComponent<TaluneObject>()->stepAction = "404"; }},
        {"record cut short", [](PlayScreen_Script&) { Main::storyDictionaryConfig.erase("4-sleep"); }},
        {"text cell lost", [](PlayScreen_Script&) { Main::storyDictionary.erase("4-option2"); }},
        {"negative target", setConfig("4-action1", "-5")},
        {"target not a number", setConfig("4-sleep_action", "12x")},
        {"target too large", setConfig("4-action2", "99999999999")},
        {"separator lost", setConfig("4-shake_action", "0#0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        StoryWorld world;
        PlayScreen_Script& story = storyAt(world, 3);
        c.spoil(story);
        chooseOption(world, story.myButton1);
        EXPECT_EQ(story.storyStep, 0);
        // The slot keeps 3, the last good step, although the screen now shows 0. Storing the
        // fallback would throw the player's progress away.
        EXPECT_EQ(world.settings().getInt("step_slot1"), 3);
        EXPECT_EQ(world.eventCount("error_catch_202401174438"), 1);

        chooseOption(world, story.myButton1);
        EXPECT_EQ(story.storyStep, 1);
        EXPECT_EQ(world.settings().getInt("step_slot1"), 3) << "the next press stores nothing over the slot";
    }
}

// Here the damage is done before the screen opens but after the world has loaded the story. The
// slot must keep 4 even though the screen never showed that step and the player moves on from step
// 0.
TEST(StorySteps, ADamagedStoredStepIsKeptWhenTheStoryOpensOnIt) {
    StoryWorld world;
    Main::storyDictionaryConfig["4-action1"] = "-5";
    PlayScreen_Script& story = storyAt(world, 4);
    EXPECT_EQ(story.storyStep, 0);
    chooseOption(world, story.myButton1);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 4);
}

TEST(StorySteps, PlaysTheStepsSoundAndSetsTheMusicVolume) {
    StoryWorld world;
    auto& music = engine::Node::create("music").addComponent<engine::AudioSource>();
    // The source is registered before the screen opens, because step 8 already sets the volume to
    // 0.5 on opening. Step 9 then silences the music while its own sound plays.
    Main::mainAudioBackgroundSource = engine::refOf(music);
    PlayScreen_Script& story = storyAt(world, 8);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    chooseOption(world, story.myButton1);
    EXPECT_EQ(story.storyStep, 9);
    ASSERT_TRUE(story.audioSourceAction->clip());
    EXPECT_EQ(story.audioSourceAction->clip()->path(), "raw/door");
    EXPECT_FLOAT_EQ(music.volume(), 0);
    EXPECT_FALSE(story.mainImage->activeSelf());  // step 9 has no picture
}

TEST(StorySteps, LeavingStep689ShowsThePausePictureForFourSeconds) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 689);
    // Step 689 sets this flag on arrival, and the option's press then holds the change back behind
    // the pause picture.
    EXPECT_TRUE(story.freezNextScreen);
    chooseOption(world, story.myButton1);
    EXPECT_EQ(story.buttonImage->spritePath(), "drawable/ma9");
    EXPECT_EQ(story.storyStep, 689);
    EXPECT_FALSE(story.myButton1->activeSelf());
    // Four seconds are 240 frames. The checks stand shortly before and after that, at 237 and 242,
    // to leave room for the frames that the press itself takes.
    world.runFrames(237);
    EXPECT_EQ(story.storyStep, 689);
    world.runFrames(5);
    EXPECT_EQ(story.storyStep, 690);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 690);
    EXPECT_EQ(story.buttonImage->spritePath(), "drawable/witch");
}

TEST(StorySteps, APictureHandedOverByAFightStaysStillUntilTheNextStep) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    // Lets the picture's own movement get under way, so that the later check proves the flag stops
    // it. The odd values set next stand for the state a fight leaves the picture in.
    world.runFrames(20);
    story.freezPhotoMove = true;
    story.mainImage->size = {100, 80};
    story.mainImage->localPosition = {5, 6, 0};
    story.mainImage->localScale = {2, 2, 1};
    story.mainImage->localRotation = 30;
    world.runFrames(10);
    EXPECT_EQ(story.mainImage->localPosition, (engine::Vec3{5, 6, 0}));
    story.storyStep = 8;
    story.changeScreen();
    // The next step must undo all that was handed over: the flag, the movement's counters and the
    // picture's size, place, scale and rotation. A value left out would carry over into the new
    // picture.
    EXPECT_FALSE(story.freezPhotoMove);
    EXPECT_EQ(story.countup, 0);
    EXPECT_EQ(story.dif, -1);
    EXPECT_EQ(story.mainImage->size, (engine::Vec2{540, 960}));
    EXPECT_EQ(story.mainImage->localPosition, (engine::Vec3{0, 120, 0}));
    EXPECT_EQ(story.mainImage->localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(story.mainImage->localRotation, 0);
}

// From step 13 the sounds of steps 14 to 19 are loaded, six in all. From 697 the range ends at
// 701, so just four follow. The list grows for as long as the screen lives.
TEST(StorySteps, PreloadsAtMostSixNewSoundsAndNeverPastStep701) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 13);
    EXPECT_EQ(story.lastPathAudioLoad,
              ",raw/s14,,raw/s15,,raw/s16,,raw/s17,,raw/s18,,raw/s19,");
    story.storyStep = 697;
    story.changeScreen();
    // Skips the entries from step 13 by their length and compares the new ones. Each entry has a
    // comma on both sides, so one name can't be mistaken for part of a longer one.
    EXPECT_EQ(story.lastPathAudioLoad.substr(std::string(",raw/s14,,raw/s15,,raw/s16,,raw/s17,,raw/s18,,raw/s19,").size()),
              ",raw/s698,,raw/s699,,raw/s700,,raw/s701,");
}

TEST(StorySteps, ASoundIsPreloadedOnceOnItsOwnSilentChannel) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    const auto channels = [&] { return story.node().components().size(); };
    // Counted after opening, because the step itself may already have added channels. The
    // difference is then due to the two calls below.
    const std::size_t before = channels();
    EXPECT_TRUE(story.loadBackAudio("raw/bell"));
    EXPECT_FALSE(story.loadBackAudio("raw/bell"));
    EXPECT_EQ(channels(), before + 1);
    EXPECT_EQ(story.mainAudioBackgroundSource2->volume(), 0);
    EXPECT_FALSE(story.mainAudioBackgroundSource2->loop);
}

// The mark is stored as soon as step 10 opens, before the request is answered. The frames that
// follow let the request finish and its flow start, and a second visit to step 10 finds the mark
// and asks nothing.
TEST(StorySteps, TheReviewIsAskedForOnceEver) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 10);
    EXPECT_EQ(world.settings().getString("review"), "review");
    world.runFrames(3);
    EXPECT_EQ(world.review->requests, 1);
    EXPECT_EQ(world.review->launchedFlows.size(), 1u);
    EXPECT_FALSE(story._playReviewInfo);
    story.storyStep = 10;
    story.changeScreen();
    world.runFrames(3);
    EXPECT_EQ(world.review->requests, 1);
}

TEST(StorySteps, AFailedReviewRequestIsNeverRepeatedAndAStoredMarkSuppressesIt) {
    {
        // The inner block ends the first world before the second one is built, so the two don't
        // exist at the same time. The error is set before opening because step 10 sends the
        // request at once.
        StoryWorld world;
        world.review->requestError = "no flow";
        PlayScreen_Script& story = storyAt(world, 10);
        world.runFrames(3);
        EXPECT_EQ(world.review->launchedFlows.size(), 0u);
        story.storyStep = 10;
        story.changeScreen();
        world.runFrames(3);
        EXPECT_EQ(world.review->requests, 1);
    }
    // The mark alone is enough to hold the request back, even on a screen that has never asked.
    StoryWorld world;
    world.settings().setString("review", "review");
    storyAt(world, 10);
    world.runFrames(3);
    EXPECT_EQ(world.review->requests, 0);
}

// The platform and the advert are set before the screen opens. Opening on step 101 shows the step
// itself; arriving there through changeScreen puts a pause in front of it.
TEST(StoryAdverts, TheFirstStepOfAScreenNeverPausesButALaterArrivalDoes) {
    StoryWorld world;
    Main::aPlatform = "android";
    auto advert = std::make_shared<engine::FakeAdvert>();
    Main::_interstitialAd = advert;
    PlayScreen_Script& story = storyAt(world, 101);
    EXPECT_EQ(advert->shows, 0);
    EXPECT_EQ(story.aLabelBasic, "A tower in ruins.");

    story.storyStep = 101;
    story.changeScreen();
    EXPECT_EQ(advert->shows, 1);
    EXPECT_FALSE(story.mainImage->activeSelf());
    EXPECT_EQ(story.text1->text, "Continue");
    // The pause borrows the first option as its button, and its target is the step that was held
    // back. Pressing it therefore leads to 101 proper, with picture and text restored.
    EXPECT_EQ(stepAction(story.myButton1), "101");
    EXPECT_EQ(story.shake_action, "0");
    // The pause's button comes sooner than a step's options: hidden after 15 frames and offered
    // after 20, where an ordinary step takes 61.
    world.runFrames(15);
    EXPECT_FALSE(story.myButton1->activeSelf());
    world.runFrames(5);
    EXPECT_TRUE(story.myButton1->activeSelf());
    world.tap(*story.myButton1);
    EXPECT_EQ(story.storyStep, 101);
    EXPECT_TRUE(story.mainImage->activeSelf());
    EXPECT_EQ(story.aLabelBasic, "A tower in ruins.");
}

TEST(StoryAdverts, StepsBelow101NeverShowOrLoadAdverts) {
    StoryWorld world;
    Main::aPlatform = "android";
    auto advert = std::make_shared<engine::FakeAdvert>();
    Main::_interstitialAd = advert;
    PlayScreen_Script& story = storyAt(world, 3);
    // Each of these is a later arrival, so the rule that spares a screen's first step can't be the
    // reason that no advert shows. What counts is that the steps lie below 101.
    for (const int step : {57, 13, 3}) {
        story.storyStep = step;
        story.changeScreen();
    }
    EXPECT_EQ(advert->shows, 0);
    EXPECT_EQ(world.eventCount("_ads_show"), 0);
}

TEST(StoryFight, AFightStepCreatesTheFightScreenNode) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 102);
    chooseOption(world, story.myButton1);
    // Step 120 is stored when the fight begins, so leaving the game in the middle of it loses no
    // more than the fight. A won fight moves the slot on to 121.
    EXPECT_EQ(world.settings().getInt("step_slot1"), 120);
    // The reference gives a null pointer if no node is there, hence the assertion before the node
    // is used.
    engine::Node* fight = Main::FightPlayScreen_Object.get();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->name, "FightPlayScreen");
    EXPECT_NE(fight->getComponent<engine::ui::UILayer>(), nullptr);
    EXPECT_EQ(world.eventCount("error_catch_202401174438"), 0);
}

// Differs from a damaged step record: the same error event is sent, but the slot moves on to 122
// instead of keeping 3.
TEST(StoryFight, ABrokenFightRecordIsReportedAndTheStepStaysStored) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    story.storyStep = 122;
    story.changeScreen();
    EXPECT_EQ(world.eventCount("error_catch_202401174438"), 1);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 122);
}

TEST(StoryArabic, FixArabicShapesEverywhereOnlyWhenAskedTo) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    const std::string word = "سارا";
    const std::string shaped = engine::shapeForDisplay(word, {.keepDiacritics = false, .hindiDigits = true});
    // If shaping left this word unchanged, the comparisons below would hold whatever FixArabic
    // did.
    ASSERT_NE(shaped, word);
    EXPECT_EQ(story.FixArabic(word, true), word);
    EXPECT_EQ(story.FixArabic(word, false), shaped);
    story.gamelanguage = "persian";
    // With true the text is left alone in English but shaped in Persian, so the argument limits
    // shaping to the languages that need it.
    EXPECT_EQ(story.FixArabic(word, true), shaped);
}

TEST(StoryArabic, AStepOfSeveralLinesKeepsItsLinesInReadingOrder) {
    StoryWorld world("arabic");
    world.settings().setInt("step_slot1", 13);
    PlayScreen_Script& story = world.openStory();
    // Two seconds, time for the text to appear in full before it is compared.
    world.runFrames(120);
    const auto shape = [](const char* line) {
        return engine::shapeForDisplay(line, {.keepDiacritics = false, .hindiDigits = true});
    };
    // Each line is shaped on its own and then joined in the original order. Shaping turns text
    // into display order, so the line break must stay outside it.
    EXPECT_EQ(story.mainLabel_text->text, shape("النهر.") + "\n" + shape("إنه عميق."));
    EXPECT_EQ(story.text1->text, shape("Cross"));
}

} // namespace
