// Black-box runs of the real game on the real story: the talune binary plays the scripts of
// tests/scenarios headless, and the scene dumps and the settings store tell what happened.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Json.h"
#include "game/mainScripts/ContentTable.h"
#include "game_run.h"

namespace {

using talune::testing::GameRun;

// The first active node of that name, depth first, as the game's find does.
const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    // An inactive node hides everything below it, so a match inside a closed view is not found. A
    // node without an active field counts as active.
    if (const auto* active = node.find("active"); active && !active->asBool()) return nullptr;
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    // The top of a dump lists its nodes under "nodes", and the nodes below list theirs under
    // "children".
    if (const auto* children = node.find(node.find("nodes") ? "nodes" : "children"))
        for (const auto& child : children->asArray())
            if (const auto* found = findNode(child, name)) return found;
    return nullptr;
}

// A missing node or text gives a marker in angle brackets instead of ending the test, so a failed
// comparison says what was absent.
std::string textOf(const engine::JsonValue& dump, const std::string& name) {
    const engine::JsonValue* node = findNode(dump, name);
    if (!node) return "<no active " + name + ">";
    const engine::JsonValue* text = node->find("text");
    if (!text) {
        // A row keeps its text on a child.
        if (const auto* box = findNode(*node, "textBoxObject")) text = box->find("text");
    }
    return text ? text->asString() : "<no text>";
}

talune::ContentMap realTable(const std::string& name) {
    const std::string path = std::string(TALUNE_DEFAULT_RESOURCES) + "/text/" + name + ".txt";
    return talune::parseStoryTable(talune::testing::readFile(path), path);
}

// A missing cell makes at() throw, which fails the test instead of comparing against an empty
// text.
std::string cell(const talune::ContentMap& table, int step, const std::string& column) {
    return table.at(std::to_string(step) + "-" + column);
}

TEST(StoryScenario, TheFirstStepIsTypedOutAndAnOptionIsStored) {
    GameRun run;
    const auto dumps = run.play("story_first_choice.txt");
    ASSERT_EQ(dumps.size(), 2u);
    // Two tables are needed: the words shown come from the table of the language played, while the
    // steps that options lead to are read from the Arabic one.
    const auto english = realTable("english_3_0_0");
    const auto config = realTable("arabic_3_0_0");
    EXPECT_EQ(textOf(dumps[0], "Text2"), cell(english, 0, "label"));
    EXPECT_EQ(run.setting("step_slot1"), cell(config, 0, "action1"));
    EXPECT_EQ(run.setting("aOption_slot1"), cell(english, 0, "option1"));
    EXPECT_EQ(run.setting("SelectedSlotName"), "slot1");
}

TEST(StoryScenario, ANameTypedAtTheEntryStepIsReadInALaterStep) {
    GameRun run;
    const auto dumps = run.play("story_name_entry.txt");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(run.setting("name_slot1"), "Mira");
    const std::string shown = textOf(dumps[0], "Text2");
    EXPECT_NE(shown.find("Mira"), std::string::npos) << shown;
    // A dollar sign left in the page would mean a placeholder that was not replaced.
    EXPECT_EQ(shown.find('$'), std::string::npos) << shown;
}

TEST(StoryScenario, AShakeMovesAShakeStepOn) {
    const auto config = realTable("arabic_3_0_0");
    // The step is looked up in the story, not written down here, so the test keeps working when
    // the content changes. A "0" in the cell means that shaking does nothing there.
    int shakeStep = -1;
    for (int step = 0; step <= 700 && shakeStep < 0; ++step) {
        const auto found = config.find(std::to_string(step) + "-shake_action");
        if (found != config.end() && found->second != "0") shakeStep = step;
    }
    ASSERT_GE(shakeStep, 0) << "the story has no shake step";
    GameRun run;
    // The stored step is set before the game starts, so the run opens right at the shake step.
    run.setInt("step_slot1", shakeStep);
    const auto dumps = run.play("story_shake.txt");
    ASSERT_EQ(dumps.size(), 2u);
    const std::string label = cell(realTable("english_3_0_0"), shakeStep, "label");
    // Tests for a prefix: at the first dump the page may still be typing itself out, so only its
    // beginning has to match.
    EXPECT_EQ(label.rfind(textOf(dumps[0], "Text2"), 0), 0u) << "the shake step was shown first";
    EXPECT_EQ(run.setting("step_slot1"), cell(config, shakeStep, "shake_action"));
}

TEST(StoryScenario, TheTestModeFillsTheSlotsAndTheSlotViewShowsThem) {
    GameRun run;
    const auto dumps = run.play("story_test_mode.txt");
    ASSERT_EQ(dumps.size(), 1u);
    // The script's hold lets go on the option, which chooses nothing: slot 1 keeps its 555.
    const std::pair<const char*, const char*> stored[] = {{"step_slot1", "555"}, {"step_slot2", "395"},
                                                          {"step_slot3", "651"}, {"step_slot4", "693"},
                                                          {"gameLevel", "196"}, {"actionGameLevel", "150"},
                                                          {"testModeActive", "1"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(run.setting(key), value) << key;
    // The percentage is the stored step out of 700, cut to a whole number: 555 gives 79.28 and
    // shows 79, 395 gives 56.4 and shows 56. Step 693 gives exactly 99.
    EXPECT_EQ(textOf(dumps[0], "slot1"), "Continue\nChapter [3] \n79%");
    EXPECT_EQ(textOf(dumps[0], "slot2"), "Continue\nChapter [2] \n56%");
    EXPECT_EQ(textOf(dumps[0], "slot3"), "Continue\nChapter [4] \n93%");
    EXPECT_EQ(textOf(dumps[0], "slot4"), "Continue\nChapter [4] \n99%");
}

} // namespace
