// The story's fights and the wall as a player meets them: the real game binary on the real
// content, playing a timed script over a data folder prepared with `talune settings set`,
// read back through its scene dumps, its settings store and its analytics file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "game_run.h"

namespace {

using talune::testing::GameRun;
using talune::testing::kInEnglish;

// The names of the scene's top nodes (the screens beside the camera and the controller).
std::vector<std::string> screens(const engine::JsonValue& dump) {
    std::vector<std::string> names;
    for (const auto& node : dump.find("nodes")->asArray()) {
        const std::string name = node.find("name")->asString();
        if (name != "Main Camera" && name != "Main") names.push_back(name);
    }
    return names;
}

const engine::JsonValue& screenNamed(const engine::JsonValue& dump, const std::string& name) {
    for (const auto& node : dump.find("nodes")->asArray())
        if (node.find("name")->asString() == name) return node;
    throw std::runtime_error("no screen " + name);
}

const engine::JsonValue& childNamed(const engine::JsonValue& node, const std::string& name) {
    for (const auto& child : node.find("children")->asArray())
        if (child.find("name")->asString() == name) return child;
    throw std::runtime_error("no node " + name);
}

using Names = std::vector<std::string>;

// Step 113 opens the stone guardian's fight: five hits win it, step 114 follows.
constexpr int kFightStep = 113;

TEST(FightScenario, EnoughPressesWinAndTheStoryGoesOnAtTheFollowUpStep) {
    const GameRun player{kInEnglish};
    player.setInt("step_slot1", kFightStep);
    const auto dumps = player.play("fight_win.txt");
    ASSERT_EQ(dumps.size(), 2u);

    EXPECT_EQ(screens(dumps[0]), Names{"FightPlayScreen"});
    const auto& fight = screenNamed(dumps[0], "FightPlayScreen");
    EXPECT_EQ(childNamed(fight, "aEnemyObject").find("sprite")->asString(), "drawable/sc");
    EXPECT_EQ(childNamed(fight, "aGunButton").find("sprite")->asString(), "drawable/rockbutton");

    EXPECT_EQ(screens(dumps[1]), Names{"PlayScreen"});
    const auto& story = screenNamed(dumps[1], "PlayScreen");
    EXPECT_EQ(childNamed(story, "mainImage").find("sprite")->asString(), "drawable/dust1")
        << "the last hit stays on screen";
    EXPECT_EQ(player.setting("step_slot1"), "114");
    EXPECT_EQ(player.setting("win_one_time_fight"), "1");
    EXPECT_EQ(player.eventCount("first_fight_win"), 1);
    EXPECT_EQ(player.eventCount("win_one_time_fight"), 1);
}

TEST(FightScenario, WaitingLosesToTheStartScreenWithTheSlotStillAtTheFight) {
    const GameRun player{kInEnglish};
    player.setInt("step_slot1", kFightStep);
    const auto dumps = player.play("fight_loss.txt");
    ASSERT_EQ(dumps.size(), 2u);

    EXPECT_EQ(screens(dumps[0]), Names{"FightPlayScreen"});
    EXPECT_EQ(screens(dumps[1]), Names{"StartScreen"});
    EXPECT_EQ(player.setting("step_slot1"), std::to_string(kFightStep));
    EXPECT_EQ(player.eventCount("first_fight_loss"), 1);

    // Continuing the slot opens the same fight again; a second loss is not reported.
    const auto again = player.play("fight_loss.txt");
    EXPECT_EQ(screens(again[0]), Names{"FightPlayScreen"});
    EXPECT_EQ(player.eventCount("first_fight_loss"), 1);
}

TEST(WallScenario, KnocksOpenTheWallShotsLeaveMarksAndHomeLeadsBack) {
    const GameRun player{kInEnglish};
    const auto dumps = player.play("wall_marks.txt");
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_EQ(screens(dumps[0]), Names{"WallPlayScreen"});
    const auto& wall = screenNamed(dumps[1], "WallPlayScreen");
    EXPECT_EQ(childNamed(wall, "aMainTitle").find("text")->asString(), "You vs Vuzeza");
    EXPECT_EQ(childNamed(wall, "screenKilledActionView").find("children")->asArray().size(), 4u);

    EXPECT_EQ(screens(dumps[2]), Names{"StartScreen"});
}

} // namespace
