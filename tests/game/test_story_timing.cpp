// The story's frame loop on the fixture story: typing cadence, waits, the shake fallback,
// shakes and the hidden test mode, counted in frame steps after the step was entered.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "../engine/half_em_metrics.h"
#include "test_story_support.h"

using story_test::StoryWorld;
using talune::PlayScreen_Script;

namespace {

PlayScreen_Script& storyAt(StoryWorld& world, int step) {
    world.settings().setInt("step_slot1", step);
    return world.openStory();
}

TEST(StoryTyping, ThirtyCharactersAreTypedInEightyEightToNinetyFrames) {
    // The cadence is never reset by transitions, so every phase of it is tried.
    for (int phase = 0; phase < 3; ++phase) {
        StoryWorld world;
        PlayScreen_Script& story = storyAt(world, 3);
        story.frames = phase;
        const std::string full = "The lantern glows in the mist.";
        ASSERT_EQ(story.aLabelBasic, full);
        EXPECT_EQ(story.mainLabel_text->text, "");
        const int frames = world.framesUntil([&] { return story.mainLabel_text->text == full; }, 200);
        EXPECT_GE(frames, 88) << "phase " << phase;
        EXPECT_LE(frames, 90) << "phase " << phase;
    }
}

TEST(StoryTyping, ATransitionStartsTheNewTextFromEmpty) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    world.runFrames(30);
    EXPECT_EQ(story.mainLabel_text->text, "The lanter");
    story.storyStep = 8;
    story.changeScreen();
    EXPECT_EQ(story.mainLabel_text->text, "");
    EXPECT_EQ(story.aLabelTemp, "");
    EXPECT_EQ(story.aLabelBasic, "The mist clears.");
}

// Best fit would pick a larger size for the first letters than for the whole text, and
// the text would shrink before the player's eyes each time a line filled.
TEST(StoryTyping, TheTextKeepsOneSizeWhileItIsTypedOut) {
    for (const char* language : {"english", "arabic"}) {
        StoryWorld world(language);
        // Two lines of which the first alone would fit larger.
        PlayScreen_Script& story = storyAt(world, 13);
        ui_test::HalfEmMetrics metrics;
        const engine::Vec2 rect = story.mainLabel_Obj->size;
        std::vector<int> sizes;
        world.framesUntil([&] {
            if (!story.mainLabel_text->text.empty()) sizes.push_back(story.mainLabel_text->layout(rect, metrics).fontSize);
            return story.aLabelBasic.empty();
        }, 300);
        ASSERT_GT(sizes.size(), 10u) << language;
        EXPECT_LT(sizes.back(), story.mainLabel_text->maxSize) << language << ": the whole text must shrink to fit";
        for (const int size : sizes) EXPECT_EQ(size, sizes.back()) << language;
    }
}

struct WaitCase {
    int step;
    int next;
    int frame;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << "step " << c.step << " to " << c.next; }

class StoryWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(StoryWaits, MoveInFrameSixtyTimesTheWaitMinusThree) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, GetParam().step);
    const int frame = world.framesUntil([&] { return story.storyStep != GetParam().step; }, 400);
    EXPECT_EQ(frame, GetParam().frame);
    EXPECT_EQ(story.storyStep, GetParam().next);
    EXPECT_EQ(world.settings().getInt("step_slot1"), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Units, StoryWaits, ::testing::Values(
    WaitCase{4, 5, 57},    // one unit
    WaitCase{5, 6, 117},   // two units
    WaitCase{6, 7, 1}));   // no wait: the next frame

TEST(StoryShake, WithoutAShakeOptionOneLeadsToTheShakeTargetInFrame477) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 7);
    EXPECT_EQ(story.shakeActionCountDown, 480);
    const int frame = world.framesUntil([&] { return story.myButton1->activeSelf(); }, 600);
    EXPECT_EQ(frame, 477);
    EXPECT_EQ(story_test::stepAction(story.myButton1), "8");
    EXPECT_EQ(story.storyStep, 7);
    world.tap(*story.myButton1);
    EXPECT_EQ(story.storyStep, 8);
}

TEST(StoryShake, AShakeMovesTheStoryOnAtOnce) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 7);
    world.runFrames(100);
    EXPECT_EQ(story.storyStep, 7);
    engine::input().startShake();
    world.runFrames(1);
    EXPECT_EQ(story.storyStep, 8);
    EXPECT_EQ(story.shakeActionCountDown, 0);
}

TEST(StoryShake, TheFilterStartsFromThePhonesReadingAtTheStart) {
    StoryWorld world;
    engine::input().setAcceleration({0.5f, 0.25f, -0.75f});
    PlayScreen_Script& story = storyAt(world, 7);
    EXPECT_EQ(story.lowPassValue, (engine::Vec3{0.5f, 0.25f, -0.75f}));
    EXPECT_FLOAT_EQ(story.shakeDetectionThreshold, 4);
    EXPECT_FLOAT_EQ(story.lowPassFilterFactor, 1.0f / 60);
    // The filter takes 1/60 of a sudden change; what is left must reach 2 g to be a shake.
    engine::input().setAcceleration({0.5f + 1.95f * 60 / 59, 0.25f, -0.75f});
    world.runFrames(1);
    EXPECT_EQ(story.storyStep, 7);
    engine::input().setAcceleration({0.5f + 2.1f * 60 / 59, 0.25f, -0.75f});
    world.runFrames(1);
    EXPECT_EQ(story.storyStep, 8);
}

TEST(StoryShake, TheSlowTiltOfAPhoneIsNoShake) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 7);
    engine::input().setAcceleration({0.9f, 0.3f, -0.4f});
    world.runFrames(200);
    EXPECT_EQ(story.storyStep, 7);
}

TEST(StoryShake, StepsThatAreNoShakeStepsIgnoreShakes) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    engine::input().startShake();
    world.runFrames(5);
    EXPECT_EQ(story.storyStep, 3);
}

// Holds the pointer on a node for `frames` frames without releasing.
void holdOn(StoryWorld& world, const engine::Node& node, int frames) {
    engine::input().pointerPress(engine::screenPointOf(node, engine::input()));
    world.runFrames(frames);
}

TEST(StoryTestMode, HoldingAnOptionOfStepZeroFor1001FramesArmsIt) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 0);
    world.runFrames(61);
    ASSERT_TRUE(story.myButton1->activeSelf());
    holdOn(world, *story.myButton1, 1000);
    EXPECT_FALSE(world.settings().hasKey("testModeActive"));
    EXPECT_EQ(story.myButton1->getComponent<engine::ui::Image>()->spritePath(), "shapes/selected-button-choose-circle2");
    world.runFrames(1);
    EXPECT_TRUE(Main::testModeActive);
    const std::pair<const char*, int> expected[] = {{"step_slot1", 555}, {"step_slot2", 395}, {"step_slot3", 651},
                                                    {"step_slot4", 693}, {"gameLevel", 196}, {"actionGameLevel", 150},
                                                    {"testModeActive", 1}};
    for (const auto& [key, value] : expected) EXPECT_EQ(world.settings().getInt(key), value) << key;
    // Once fired the counter stays far below zero and the button shows its resting look.
    world.runFrames(1);
    EXPECT_LT(story.secretCode, 0);
    EXPECT_EQ(story.myButton1->getComponent<engine::ui::Image>()->spritePath(), "shapes/selected-button-choose-circle");

    // Lifting the finger that armed it chooses nothing: the slots keep what it stored.
    engine::input().pointerRelease(engine::screenPointOf(*story.myButton1, engine::input()));
    world.runFrames(1);
    EXPECT_EQ(story.storyStep, 0);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 555);
    // The next press is a choice again.
    world.tap(*story.myButton1);
    EXPECT_EQ(story.storyStep, 1);
}

TEST(StoryTestMode, HoldingAtAnotherStepNeverArmsIt) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    world.runFrames(61);
    holdOn(world, *story.myButton1, 1100);
    EXPECT_FALSE(Main::testModeActive);
    EXPECT_FALSE(world.settings().hasKey("testModeActive"));
}

TEST(StoryTestMode, HoldingBesideTheButtonsNeverArmsIt) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 0);
    world.runFrames(61);
    holdOn(world, *story.mainLabel_Obj, 1100);
    EXPECT_FALSE(Main::testModeActive);
    EXPECT_EQ(story.secretCode, 0);
}

TEST(StoryPressedLook, ReleasingChangesNothingUntilTheNextStep) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    world.runFrames(61);
    auto* image = story.myButton1->getComponent<engine::ui::Image>();
    holdOn(world, *story.myButton1, 2);
    EXPECT_EQ(image->spritePath(), "shapes/selected-button-choose-circle2");
    // Released beside the button: no click, and the pressed look stays.
    engine::input().pointerRelease({1, 1});
    world.runFrames(3);
    EXPECT_EQ(story.storyStep, 3);
    EXPECT_EQ(image->spritePath(), "shapes/selected-button-choose-circle2");
    story.storyStep = 8;
    story.changeScreen();
    EXPECT_EQ(image->spritePath(), "shapes/selected-button-choose-circle");
}

TEST(StoryDrift, ThePictureSinksFor301FramesThenRises) {
    StoryWorld world;
    PlayScreen_Script& story = storyAt(world, 3);
    const float start = story.mainImage->localPosition.y;
    world.runFrames(300);
    EXPECT_NEAR(story.mainImage->localPosition.y, start - 90, 0.05f);
    world.runFrames(1);
    EXPECT_NEAR(story.mainImage->localPosition.y, start - 89.7f, 0.05f);
    world.runFrames(300);
    EXPECT_NEAR(story.mainImage->localPosition.y, start + 0.3f, 0.05f);
}

} // namespace
