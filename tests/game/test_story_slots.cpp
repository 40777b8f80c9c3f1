// The save slot view over the start screen, on the fixture story.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainScripts/StartScreen_Script.h"
#include "game/playScripts/SelectSlot_Script.h"
#include "test_story_support.h"

using story_test::StoryWorld;
using talune::SelectSlot_Script;
using talune::StartScreen_Script;

namespace {

// Both pointers belong to components on scene nodes, so neither keeps its component alive. Once a
// choice or a press on the background has closed the view, its nodes are gone and only start may
// still be used.
struct SlotView {
    StartScreen_Script* start = nullptr;
    SelectSlot_Script* view = nullptr;
};

// The start screen, and the slot view as its "Story Mode" opens it.
SlotView openSlotView(StoryWorld& world) {
    // The node is registered in Main before the script is added, because the tests later find the
    // view through Main::StartScreen_Object.
    engine::Node& startNode = engine::Node::create("StartScreen");
    Main::StartScreen_Object = startNode.ref();
    SlotView opened;
    opened.start = &startNode.addComponent<StartScreen_Script>();
    world.runFrames(1);
    // As "Story Mode" opens it: the start screen is told what the view chose.
    opened.start->buttonName = "button1";
    // changeScreen takes its request from buttonName, so the name has to be set before the call.
    // The view's node must exist as soon as the call returns, since the next line looks it up
    // before another frame has run.
    opened.start->changeScreen();
    opened.view = startNode.childNamed("SelectSlotView_StartScreen")->getComponent<SelectSlot_Script>();
    world.runFrames(1);
    return opened;
}

// Indexes count from 0 while slot names count from 1, so row 0 is "slot1" and row 2 is "slot3".
// at() throws on an index past the last row instead of reading beyond the vector.
engine::Node& row(SlotView& opened, int index) { return *opened.view->fibNumbers.at(static_cast<std::size_t>(index)); }

std::string rowText(SlotView& opened, int index) {
    return row(opened, index).childNamed("textBoxObject")->getComponent<engine::ui::Text>()->text;
}

std::string rowPicture(SlotView& opened, int index) {
    return row(opened, index).childNamed("stepImageView")->getComponent<engine::ui::Image>()->spritePath();
}

// The frame is a child node that exists just for some rows, so its presence is the whole answer.
// In the first test the slot at 35% has one, while the new and the finished slot have none.
bool rowFramed(SlotView& opened, int index) {
    return row(opened, index).childNamed("stepImageViewBackground") != nullptr;
}

// A point of the menu in the gap below a row, where no row lies.
engine::Vec2 betweenRows(SlotView& opened, int index) {
    // Half a row's height leads from its centre to its lower edge, and the other 0.05 goes into
    // the gap. Rows stand 1.1 heights apart, which leaves a gap of 0.1, so the point falls in the
    // middle of it.
    return engine::screenPointOf(row(opened, index), engine::input()) - engine::Vec2{0, 0.55f * row(opened, index).size.y};
}

// Presses a bare point, for places that have no node to hand to world.tap. A frame runs between
// press and release so that the screen sees them as two separate events.
void tap(StoryWorld& world, engine::Vec2 at) {
    engine::input().pointerPress(at);
    world.runFrames(1);
    engine::input().pointerRelease(at);
    world.runFrames(1);
}

// Reads the image on the node itself, which for a row is its button shape; rowPicture reads the
// step's picture from a child.
std::string spriteOf(const engine::Node& node) { return node.getComponent<engine::ui::Image>()->spritePath(); }

// Slot 1 has nothing stored and must read as a new game. The percentage doesn't grow in proportion
// to the step: step 97 gives 1% and step 250 gives 35%. Step 697 already counts as the end, with
// 100% and its own wording.
TEST(SlotView, EachRowShowsWhereItsSlotStands) {
    StoryWorld world;
    world.settings().setInt("step_slot2", 250);
    world.settings().setInt("step_slot3", 697);
    world.settings().setInt("step_slot4", 97);
    SlotView opened = openSlotView(world);
    // An assertion, because the checks below index the rows and would throw if one were missing.
    ASSERT_EQ(opened.view->fibNumbers.size(), 4u);
    EXPECT_EQ(row(opened, 0).name, "slot1");

    EXPECT_EQ(rowText(opened, 0), "New Game");
    EXPECT_EQ(rowPicture(opened, 0), "drawable/dust1");
    EXPECT_FALSE(rowFramed(opened, 0));

    EXPECT_EQ(rowText(opened, 1), "Continue\nChapter [2] \n35%");
    EXPECT_EQ(rowPicture(opened, 1), "drawable/jail");
    EXPECT_TRUE(rowFramed(opened, 1));

    EXPECT_EQ(rowText(opened, 2), "The end of the story.\nChapter [4] \n100%");
    EXPECT_EQ(rowPicture(opened, 2), "drawable/blood1");
    EXPECT_FALSE(rowFramed(opened, 2));

    EXPECT_EQ(rowText(opened, 3), "Continue\nChapter [1] \n1%");
    EXPECT_EQ(rowPicture(opened, 3), "drawable/tower");
}

TEST(SlotView, RowsAreLaidOutInTheMenuFromItsTop) {
    StoryWorld world;
    SlotView opened = openSlotView(world);
    // The menu is 960 / 1.5 = 640 high and a row 160. Row centres then lie at 240, 64, -112 and
    // -288, each 176 below the last, measured from the menu's centre. The last row reaches down to
    // -368, past the menu's lower edge at -320.
    const float mh = 960 / 1.5f, rh = mh / 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(row(opened, i).localPosition.y, mh / 2 - rh / 2 - 1.1f * rh * static_cast<float>(i));
        EXPECT_FLOAT_EQ(row(opened, i).size.x, 540 / 1.4f);
    }
    const auto* text = row(opened, 0).childNamed("textBoxObject")->getComponent<engine::ui::Text>();
    // The size is 160 * 0.125 * 1.3, about 26. The cast cuts off a fraction, so the expectation
    // has to use the same float steps in the same order.
    EXPECT_EQ(text->fontSize, static_cast<int>(rh * 0.125f * 1.3f));
    EXPECT_EQ(text->style, engine::ui::TextStyle::Bold);
}

// Uses the same step 250 as the English test, so chapter 2 and 35% are the same and just the order
// within the line differs. The expected words come from getLangLabel, which keeps the test
// independent of the translation's wording.
TEST(SlotView, InArabicTheChapterNumberStandsBeforeTheWord) {
    StoryWorld world("arabic");
    world.settings().setInt("step_slot1", 250);
    SlotView opened = openSlotView(world);
    const std::string text = rowText(opened, 0);
    EXPECT_EQ(text, Main::getLangLabel("Continue") + "\n [2] " + Main::getLangLabel("Chapter") + "\n35%");
}

TEST(SlotView, ChoosingARowMakesItTheSlotAndAsksTheStartScreenForTheStory) {
    StoryWorld world;
    SlotView opened = openSlotView(world);
    world.tap(row(opened, 2));
    EXPECT_EQ(world.settings().getString("SelectedSlotName"), "slot3");
    // buttonName was "button1" when the view opened, so the new value shows that the view handed
    // its answer back to the start screen through that field.
    EXPECT_EQ(opened.start->buttonName, "button1_2");
    EXPECT_TRUE(opened.start->waitingAnimationImage->activeSelf());
    // Two names are checked: the node that openSlotView takes the script from, and the one the
    // background test finds while the view is open. Neither may stay behind.
    EXPECT_EQ(Main::StartScreen_Object->childNamed("SelectSlotView_StartScreen"), nullptr);
    EXPECT_EQ(Main::StartScreen_Object->childNamed("SelectSlotView"), nullptr);
}

TEST(SlotView, TheBackgroundClosesTheViewWithoutAChoice) {
    StoryWorld world;
    // A slot is stored beforehand so that an unwanted write would show as a changed name.
    world.settings().setString("SelectedSlotName", "slot2");
    SlotView opened = openSlotView(world);
    tap(world, betweenRows(opened, 0));
    EXPECT_NE(Main::StartScreen_Object->childNamed("SelectSlotView"), nullptr) << "a press on the menu is no choice";

    // This point near the screen's corner lies outside the menu, which is centred and leaves a
    // margin on each side, so the press lands on the background.
    tap(world, {4, 4});
    EXPECT_EQ(world.settings().getString("SelectedSlotName"), "slot2");
    EXPECT_EQ(Main::StartScreen_Object->childNamed("SelectSlotView"), nullptr);
    EXPECT_FALSE(opened.start->waitingAnimationImage->activeSelf());
}

TEST(SlotView, ARowUnderTheFingerLooksPressedAndReleasingElsewhereChoosesNothing) {
    StoryWorld world;
    world.settings().setString("SelectedSlotName", "slot1");
    SlotView opened = openSlotView(world);
    engine::input().pointerPress(engine::screenPointOf(row(opened, 1), engine::input()));
    world.runFrames(2);
    EXPECT_EQ(spriteOf(row(opened, 1)), "shapes/selected-button-choose-circle2");
    EXPECT_EQ(spriteOf(row(opened, 0)), "shapes/selected-button-choose-circle");
    // The row's name changes while it is pressed, so a lookup by the plain name "slot2" would not
    // match during a touch.
    EXPECT_NE(row(opened, 1).name.find("slot2_touch"), std::string::npos);

    // Slides onto the menu between two rows and lets go there.
    const engine::Vec2 between = betweenRows(opened, 1);
    engine::input().pointerMove(between);
    world.runFrames(1);
    EXPECT_EQ(spriteOf(row(opened, 1)), "shapes/selected-button-choose-circle");
    engine::input().pointerRelease(between);
    world.runFrames(1);
    EXPECT_EQ(world.settings().getString("SelectedSlotName"), "slot1");
    // The view is still open here, which is why it can be read; a release between rows neither
    // chooses nor closes.
    EXPECT_FALSE(opened.view->clickFinish);
}

TEST(SlotView, AfterTheTestModeArmedTheRowsShowItsProgress) {
    StoryWorld world;
    talune::PlayScreen_Script& story = world.openStory();
    // The option is offered on the 61st frame, and the press must land on it. It is then held for
    // 1001 frames, nearly 17 seconds at 60 frames a second, before the test mode's key is
    // expected.
    world.runFrames(61);
    const engine::Vec2 onOption = engine::screenPointOf(*story.myButton1, engine::input());
    engine::input().pointerPress(onOption);
    world.runFrames(1001);
    ASSERT_TRUE(world.settings().hasKey("testModeActive"));
    // The finger slides off the option before letting go, so no option is chosen.
    engine::input().pointerMove({4, 4});
    world.runFrames(1);
    engine::input().pointerRelease({4, 4});
    world.runFrames(1);
    EXPECT_EQ(story.storyStep, 0);
    // The story screen goes first, and a frame passes before the start screen is built, so the two
    // don't share the scene. The progress shown below was stored by the test mode, as this test
    // sets no step itself.
    story.node().destroy();
    world.runFrames(1);

    SlotView opened = openSlotView(world);
    EXPECT_EQ(rowText(opened, 0), "Continue\nChapter [3] \n79%");
    EXPECT_EQ(rowText(opened, 1), "Continue\nChapter [2] \n56%");
    EXPECT_EQ(rowText(opened, 2), "Continue\nChapter [4] \n93%");
    EXPECT_EQ(rowText(opened, 3), "Continue\nChapter [4] \n99%");
}

TEST(SlotView, ALandscapeStartScreenGetsASquareView) {
    StoryWorld world;
    // The size has to change before the view opens, because the layout is built from it. The short
    // side is 540 as in portrait, so the rows keep their width of 540 / 1.4, while selfView
    // becomes twice 540 wide and covers the 960 of the screen.
    engine::input().setScreenSize(960, 540);
    SlotView opened = openSlotView(world);
    EXPECT_FLOAT_EQ(row(opened, 0).size.x, 540 / 1.4f);
    EXPECT_EQ(opened.view->selfView->size, (engine::Vec2{1080, 540}));
}

} // namespace
