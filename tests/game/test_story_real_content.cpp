// The step machine on the real story: every step of it can be entered without a failure,
// in every language.
#include <gtest/gtest.h>

#include "test_story_support.h"

using story_test::StoryWorld;

namespace {

class RealStory : public ::testing::TestWithParam<const char*> {};

// Walks the steps in order within one world, setting storyStep directly instead of following the
// story's choices, so steps that are hard to reach are entered too.
TEST_P(RealStory, EveryStepEntersWithoutAFailure) {
    StoryWorld world(GetParam(), TALUNE_DEFAULT_RESOURCES);
    talune::PlayScreen_Script& story = world.openStory();
    for (int step = 0; step <= 701; ++step) {
        story.storyStep = step;
        story.changeScreen();
        // Failures inside the step change show up as logged events. The counts add up over the
        // run, so the test stops at the first one and names its step.
        ASSERT_EQ(world.eventCount("error_catch_202401174438"), 0) << "step " << step;
        ASSERT_EQ(world.eventCount("error_catch_202401174583"), 0) << "step " << step;
        EXPECT_EQ(story.storyStep, step) << "step " << step << " is missing from the story";
    }
}

// The last argument puts the language into each test's name.
INSTANTIATE_TEST_SUITE_P(Languages, RealStory,
                         ::testing::Values("arabic", "english", "russian", "india", "french", "german", "filipino",
                                           "dutch", "turkish", "sweden", "thai", "chine", "spanish", "persian"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
