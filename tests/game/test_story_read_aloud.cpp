// The story read aloud: what each page hands to the speaker, in which voice, and when it
// stops; the switch by key and by the settings menu's row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Speech.h"
#include "engine/testing/FakeSpeaker.h"
#include "engine/ui/Text.h"
#include "game/mainScripts/ReadAloud.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "test_shell_harness.h"
#include "test_story_support.h"

using engine::FakeSpeaker;
using story_test::StoryWorld;
using Utterance = FakeSpeaker::Utterance;

namespace {

// Must run before the story opens, since the first page is spoken during opening. The reference is
// taken before the move, which leaves the pointer empty. The engine owns the fake from then on, so
// the reference holds only until another speaker is set.
FakeSpeaker& fakeSpeaker(std::set<std::string> voices = {"en", "ar"}) {
    auto fake = std::make_unique<FakeSpeaker>();
    fake->voices = std::move(voices);
    FakeSpeaker& ref = *fake;
    engine::setSpeaker(std::move(fake));
    return ref;
}

talune::PlayScreen_Script& storyAt(StoryWorld& world, int step) {
    world.settings().setInt("step_slot1", step);
    return world.openStory();
}

} // namespace

// A part without a closing mark gets a full stop when another part follows, so "Who goes there"
// and "Me" do not run together. The Arabic question mark and the Chinese full stop count as
// closing marks. Empty options are skipped, outer blanks are cut, and the last part is left as it
// is.
TEST(SpokenPage, ThePageThenEachOptionAsASentence) {
    struct Case {
        const char* text;
        std::vector<std::string> options;
        const char* spoken;
    } cases[] = {
        {"The river. It runs deep.", {"Cross", "Back"}, "The river. It runs deep. Cross. Back"},
        {"Who goes there", {"Me"}, "Who goes there. Me"},
        {"Run!  ", {"", "  Hide "}, "Run! Hide"},
        {"ما اسمك؟", {"تابع"}, "ما اسمك؟ تابع"},
        {"河很深。", {"过河"}, "河很深。 过河"},
        {"", {"", ""}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(talune::spokenPage(c.text, c.options), c.spoken) << c.text;
}

TEST(StoryReadAloud, EachPageIsReadWithTheNamesAndTheOfferedOptionsAndCutOffByTheNext) {
    FakeSpeaker& speaker = fakeSpeaker();
    StoryWorld world;
    world.settings().setInt("readAloud", 1);
    world.settings().setString("name_slot1", "Anna");
    auto& story = storyAt(world, 2);
    // Spoken by the time the story has opened, without waiting for the text to be typed out.
    ASSERT_EQ(speaker.spoken, (std::vector<Utterance>{{"Hello Anna, said Anna. Go on. Rest", "en"}}));

    // Only the growth of the count matters, because opening a page may already have stopped the
    // speaker.
    const int stopsBefore = speaker.stops;
    world.runFrames(61);
    world.tap(*story.myButton1);
    EXPECT_GT(speaker.stops, stopsBefore) << "the page that goes is cut off";
    // Step 3 offers only its first option.
    EXPECT_EQ(speaker.spoken.back(), (Utterance{"The lantern glows in the mist. Next", "en"}));

    const int stopsAtStep3 = speaker.stops;
    world.scene.find("PlayScreen")->destroy();
    world.runFrames(1);
    EXPECT_GT(speaker.stops, stopsAtStep3) << "leaving the story stops the reading";
}

// The speaker needs the letters in the order they are read, while the label gets them shaped for
// the screen. Reading the label's text aloud would hand over the wrong form.
TEST(StoryReadAloud, ArabicIsHandedOverInReadingOrderNotInItsDisplayForm) {
    FakeSpeaker& speaker = fakeSpeaker();
    StoryWorld world("arabic");
    world.settings().setInt("readAloud", 1);
    world.settings().setString("name_slot1", "سارا");
    auto& story = storyAt(world, 2);
    ASSERT_EQ(speaker.spoken.size(), 1u);
    // The page and its options are one utterance in the story's voice, even where an option's text
    // is English.
    EXPECT_EQ(speaker.spoken[0], (Utterance{"مرحبا سارا، قال سارا. Go on. Rest", "ar"}));
    world.runFrames(200);
    EXPECT_NE(story.mainLabel_text->text, "مرحبا سارا، قال سارا.") << "the screen shows the display form";
}

TEST(StoryReadAloud, OffUntilSwitchedOnAndThenTheShownPageIsReadAtOnce) {
    FakeSpeaker& speaker = fakeSpeaker();
    StoryWorld world;
    // The key works through this component, so a scene without it would ignore the press.
    engine::Node::create("Main").addComponent<talune::ReadAloudKey>();
    storyAt(world, 3);
    world.runFrames(5);
    EXPECT_TRUE(speaker.spoken.empty());

    engine::input().keyPress(engine::Key::ReadAloud);
    // The key stays down for both frames and the setting still ends at 1, so holding it switches
    // once and not on every frame.
    world.runFrames(2);
    EXPECT_EQ(world.settings().getInt("readAloud"), 1);
    EXPECT_EQ(speaker.spoken, (std::vector<Utterance>{{"The lantern glows in the mist. Next", "en"}}));

    const int stops = speaker.stops;
    // The reading is cut off within the call itself, before another frame runs.
    talune::setReadAloud(false);
    EXPECT_GT(speaker.stops, stops);
    world.runFrames(2);
    EXPECT_EQ(speaker.spoken.size(), 1u) << "switched off, the page is not read again";
}

TEST(StoryReadAloud, ALanguageWithoutAVoiceSaysSoOnceAndReadsNothing) {
    // The only voice is English, so the Arabic story finds none.
    FakeSpeaker& speaker = fakeSpeaker({"en"});
    StoryWorld world("arabic");
    world.settings().setInt("readAloud", 1);
    auto& story = storyAt(world, 3);
    EXPECT_TRUE(speaker.spoken.empty());
    engine::Node* notice = world.scene.find("readAloudNotice");
    ASSERT_NE(notice, nullptr) << "the player is told there is no voice";
    // Four seconds at sixty frames each, and two frames to spare. The notice is then inactive but
    // not destroyed, so the pointer stays usable below.
    world.runFrames(4 * 60 + 2);
    EXPECT_FALSE(notice->activeSelf()) << "the notice goes after a few seconds";

    world.tap(*story.myButton1);
    world.runFrames(2);
    EXPECT_EQ(story.storyStep, 4);
    EXPECT_FALSE(notice->activeSelf()) << "told once, not on every page";
}

TEST(ReadAloudRow, TheSettingsMenuRowSwitchesTheReadingAndShowsHowItStands) {
    // The returned reference is not needed. The call only puts the fake in place, so that
    // switching on reaches no real speaker.
    fakeSpeaker();
    shell_test::ShellScene s;
    engine::Node::create("Main").addComponent<talune::ReadAloudKey>();
    talune::openStartScreen();
    s.frames();
    s.click("mySettingButtonObject");
    // Looks the row up again on each call, so the checks read the label as it now stands.
    auto label = [&] { return s.node("readAloudRow").childNamed("myText")->getComponent<engine::ui::Text>()->text; };
    EXPECT_EQ(label(), "Read aloud: off");
    s.click("readAloudRow");
    s.frames();
    EXPECT_EQ(engine::platform().settings->getInt("readAloud"), 1);
    EXPECT_EQ(label(), "Read aloud: on");
    EXPECT_TRUE(s.node("mySettingViewObject").activeSelf()) << "the menu stays open";

    // Pressed while the menu is open: the row must follow a change it did not make itself.
    engine::input().keyPress(engine::Key::ReadAloud);
    s.frames(2);
    EXPECT_EQ(label(), "Read aloud: off") << "the key and the row are one switch";
}
