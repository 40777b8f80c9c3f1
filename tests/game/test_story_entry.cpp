// Text entry steps: the entry box, "Done" from the fourth character, the stored entry and
// the name put into later steps.
#include <gtest/gtest.h>

#include "engine/text/TextShaper.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Caret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "test_story_support.h"

using story_test::stepAction;
using story_test::StoryWorld;
using talune::PlayScreen_Script;

namespace {

engine::Node& entryField(PlayScreen_Script& story) { return story.myInputField->node(); }

// Feeds one code point per frame, as a player's typing would arrive, so the field and the step
// machine react to each character before the next one comes.
void typeByCharacter(StoryWorld& world, const std::u32string& text) {
    for (const char32_t c : text) {
        std::string utf8;
        engine::appendUtf8(utf8, c);
        engine::input().typeText(utf8);
        world.runFrames(1);
    }
}

// The key is held for exactly one frame. The release comes after that frame, so the next press
// counts as a new one.
void pressReturn(StoryWorld& world) {
    engine::input().keyPress(engine::Key::Return);
    world.runFrames(1);
    engine::input().keyRelease(engine::Key::Return);
}

// Step 1 of the test story is the one with the entry box. It has to be stored before the story
// opens, because opening resumes from the stored step.
PlayScreen_Script& entryStep(StoryWorld& world) {
    world.settings().setInt("step_slot1", 1);
    PlayScreen_Script& story = world.openStory();
    world.runFrames(1);
    return story;
}

TEST(StoryEntry, TheBoxOffersDoneFromTheFourthCharacter) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    EXPECT_TRUE(story.myTextBoxObject->activeSelf());
    EXPECT_EQ(story.textscript0->text, "Click here..");
    EXPECT_EQ(story.text1->text, "Done");
    // The button's action is the number of the step it leads to, which is where a stored name
    // takes the story.
    EXPECT_EQ(stepAction(story.myButton1), "2");
    world.tap(entryField(story));
    ASSERT_TRUE(story.myInputField->isFocused());
    typeByCharacter(world, U"ann");
    EXPECT_EQ(story.textscript0->text, "ann");
    // Sixty more frames rule out a button that is merely late: with three characters it must not
    // come at all.
    world.runFrames(60);
    EXPECT_FALSE(story.myButton1->activeSelf()) << "three characters are not enough";
    typeByCharacter(world, U"a");
    EXPECT_TRUE(story.myButton1->activeSelf());
}

// The caret marks the shown entry while the field takes the keys; the texts the step machine
// reads and stores never hold it.
TEST(StoryEntry, TheCaretFollowsTheShownEntryAndStaysOutOfItsText) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    const auto* caret = story.textscript0->node().getComponent<engine::ui::Caret>();
    ASSERT_NE(caret, nullptr) << "on the text the player reads";
    // Asks for the current scene frame on every call, so each check below sees the caret as it is
    // at that moment.
    auto shown = [&] { return caret->shownAt(engine::Scene::current().frame()); };
    EXPECT_FALSE(shown()) << "the placeholder shows, the field is not being edited";
    world.tap(entryField(story));
    EXPECT_TRUE(shown());
    typeByCharacter(world, U"mira");
    EXPECT_TRUE(shown());
    EXPECT_EQ(story.textscript0->text, "mira");
    // Both the shown text and the field's own text are compared exactly, so a caret character
    // slipped into either would fail here.
    EXPECT_EQ(story.myInputField->text(), "mira");
    world.tap(*story.myButton1);
    EXPECT_EQ(world.settings().getString("name_slot1"), "Mira");
    EXPECT_FALSE(shown()) << "the entry is over";
}

// The limit counts characters, not bytes. The 27 typed characters are cut after "lo", the 20th.
// Backspace then frees one place, and é takes it although it needs two bytes in UTF-8.
TEST(StoryEntry, AnEntryTakesTwentyCharactersAtMost) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    // The whole text arrives in a single frame, so the limit has to cut inside one input and not
    // only refuse the next key.
    engine::input().typeText("Mira Lee the very long name");
    world.runFrames(1);
    EXPECT_EQ(story.myInputField->text(), "Mira Lee the very lo");
    typeByCharacter(world, U"سارا");
    EXPECT_EQ(engine::utf8ToCodePoints(story.myInputField->text()).size(), 20u) << "full: more typing goes nowhere";
    engine::input().keyPress(engine::Key::Backspace);
    world.runFrames(1);
    engine::input().keyRelease(engine::Key::Backspace);
    typeByCharacter(world, U"é");
    EXPECT_EQ(story.myInputField->text(), "Mira Lee the very l\xc3\xa9");
}

// Length is judged without the outer blanks: "  an  " is six typed characters but counts as two,
// so it neither brings up the button nor survives Return. Blanks between words stay and count.
TEST(StoryEntry, BlanksRoundAnEntryAreNoPartOfIt) {
    struct Case {
        const char* what;
        std::u32string typed;
        bool done;          // "Done" offered
        const char* stored; // after pressing it, or nullptr: the entry ends with Return
    };
    const Case cases[] = {
        {"a space before the name", U" anna", true, "Anna"},
        {"spaces after it", U"anna  ", true, "Anna"},
        {"a name of two words keeps its inner space", U" ann lee ", true, "Ann lee"},
        {"blanks round a short name", U"  an  ", false, nullptr},
        {"blanks alone", U"    ", false, nullptr},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the stored name and step of one case from reaching the
        // next.
        StoryWorld world;
        PlayScreen_Script& story = entryStep(world);
        world.tap(entryField(story));
        typeByCharacter(world, c.typed);
        world.runFrames(1);
        EXPECT_EQ(story.myButton1->activeSelf(), c.done) << c.what;
        if (c.stored) {
            world.tap(*story.myButton1);
            EXPECT_EQ(world.settings().getString("name_slot1"), c.stored) << c.what;
            continue;
        }
        pressReturn(world);
        EXPECT_EQ(story.textscript0->text, "Click here..") << c.what << ": the placeholder comes back";
        // Calls the step change directly, since no button is offered. The stored step staying at 1
        // shows that the emptied entry cannot carry the story on.
        story.changeScreen();
        EXPECT_EQ(world.settings().getInt("step_slot1"), 1) << c.what << ": no entry to take";
    }
}

TEST(StoryEntry, ANameIsStoredWithACapitalAndPutIntoTheNextStep) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    typeByCharacter(world, U"anna");
    world.tap(*story.myButton1);
    EXPECT_EQ(story.storyStep, 2);
    EXPECT_EQ(world.settings().getInt("step_slot1"), 2);
    EXPECT_EQ(world.settings().getString("name_slot1"), "Anna");
    // Taking the entry also resets the box: it closes, the placeholder returns and the field is
    // empty, so the next entry step starts without the old name.
    EXPECT_FALSE(story.myTextBoxObject->activeSelf());
    EXPECT_EQ(story.textscript0->text, "Click here..");
    EXPECT_EQ(story.myInputField->text(), "");
    // The page is typed out over frames, so its text may be split between what has been shown and
    // what is still to come. Joined, the two parts give the full page however far the typing has
    // got.
    EXPECT_EQ(story.aLabelTemp + story.aLabelBasic, "Hello Anna, said Anna.");
}

// Turkish has both a dotted and a dotless i, so the capital of i is İ. A capital made without
// regard to the language would give Ipek.
TEST(StoryEntry, InTurkishTheCapitalOfIKeepsItsDot) {
    StoryWorld world("turkish");
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    typeByCharacter(world, U"ipek");
    world.tap(*story.myButton1);
    EXPECT_EQ(world.settings().getString("name_slot1"), "İpek");
    EXPECT_EQ(story.aLabelTemp + story.aLabelBasic, "Merhaba İpek, dedi arkadaşı.");
}

TEST(StoryEntry, OtherEntriesAndShortNamesKeepTheirFirstLetter) {
    StoryWorld world;
    // Step 29 asks for a river, stored under its own key. The capital is given to names only, so
    // "lune" is stored and put into the page as typed.
    world.settings().setInt("step_slot1", 29);
    PlayScreen_Script& story = world.openStory();
    world.runFrames(1);
    world.tap(entryField(story));
    typeByCharacter(world, U"lune");
    world.tap(*story.myButton1);
    EXPECT_EQ(world.settings().getString("river_slot1"), "lune");
    EXPECT_EQ(story.aLabelTemp + story.aLabelBasic, "The lune river sings.");
}

// Two limits apply: an entry is kept from three characters on, but "Done" needs four. Hence "ann"
// survives Return here, although the button would not be offered for it.
TEST(StoryEntry, EndingTheEditWithFewerThanThreeCharactersBringsThePlaceholderBack) {
    for (const std::u32string typed : {U"", U"a", U"an"}) {
        StoryWorld world;
        PlayScreen_Script& story = entryStep(world);
        world.tap(entryField(story));
        typeByCharacter(world, typed);
        pressReturn(world);
        EXPECT_EQ(story.textscript0->text, "Click here..");
        EXPECT_EQ(story.myInputField->text(), "");
    }
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    typeByCharacter(world, U"ann");
    pressReturn(world);
    EXPECT_EQ(story.textscript0->text, "ann");
    EXPECT_EQ(story.myInputField->text(), "ann");
}

// With two characters in the open box, changeScreen must return before it touches any state,
// whichever button is named.
TEST(StoryEntry, WhileTheBoxShowsTooShortAnEntryNoTransitionHappens) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    typeByCharacter(world, U"an");
    for (const char* pressed : {"", "button1", "button2"}) {
        story.buttonName = pressed;
        // A step other than the stored 1 makes a wrongly allowed transition visible in the
        // settings.
        story.storyStep = 13;
        story.changeScreen();
        EXPECT_EQ(world.settings().getInt("step_slot1"), 1);
        EXPECT_TRUE(story.myTextBoxObject->activeSelf());
        // The button name is left as it was, so the call gave up before using it.
        EXPECT_EQ(story.buttonName, pressed) << "nothing at all happens";
    }
}

// Shaping is for the screen only. The field and the settings keep the letters as typed, so that
// the stored name can later be shaped again or used in a story told in Arabic.
TEST(StoryEntry, AnArabicNameTypedInEnglishIsShownShaped) {
    StoryWorld world;
    PlayScreen_Script& story = entryStep(world);
    world.tap(entryField(story));
    typeByCharacter(world, U"سارا");
    const std::string shaped = engine::shapeForDisplay("سارا", {.keepDiacritics = false, .hindiDigits = true});
    EXPECT_EQ(story.textscript0->text, shaped);
    EXPECT_EQ(story.myInputField->text(), "سارا");
    world.tap(*story.myButton1);
    EXPECT_EQ(world.settings().getString("name_slot1"), "سارا");
    // Outside Arabic and Persian the name goes into the text in its display form.
    EXPECT_EQ(story.aLabelTemp + story.aLabelBasic, "Hello " + shaped + ", said " + shaped + ".");
}

// The name goes in unshaped because the finished sentence is shaped as one piece. A name shaped
// beforehand would pass through the shaping twice.
TEST(StoryEntry, InArabicTheStoredNameGoesInAsItIsAndTheWholeTextIsShaped) {
    StoryWorld world("arabic");
    world.settings().setString("name_slot1", "سارا");
    world.settings().setInt("step_slot1", 2);
    PlayScreen_Script& story = world.openStory();
    // No frame has run yet, so nothing has been typed out and the whole page is still in
    // aLabelBasic.
    EXPECT_EQ(story.aLabelBasic, "مرحبا سارا، قال سارا.");
    // Gives the page time to be typed out in full before the label is compared.
    world.runFrames(100);
    EXPECT_EQ(story.mainLabel_text->text,
              engine::shapeForDisplay("مرحبا سارا، قال سارا.", {.keepDiacritics = false, .hindiDigits = true}));
}

TEST(StoryEntry, EntriesBelongToTheirSlot) {
    StoryWorld world;
    // The other slot's name is there to be ignored: reading slot 1 by mistake would greet Anna.
    world.settings().setString("name_slot1", "Anna");
    world.settings().setString("name_slot3", "Jo");
    world.settings().setInt("step_slot3", 2);
    PlayScreen_Script& story = world.openStory("slot3");
    EXPECT_EQ(story.aLabelBasic, "Hello Jo, said Jo.");
}

} // namespace
