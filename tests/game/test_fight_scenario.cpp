// The story's fights and the wall as a player meets them: the real game binary on the real
// content, playing a timed script over a data folder prepared with `talune settings set`,
// read back through its scene dumps, its settings store and its analytics file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(TALUNE_TEST_FIXTURES).parent_path() / "scenarios";

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One player's data folder, used by one game run after another.
class Player {
public:
    Player() {
        std::string pattern = (fs::temp_directory_path() / "talune-fight-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        dir_ = pattern;
    }
    ~Player() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void setInt(const std::string& key, int value) const {
        run("settings set " + key + " int " + std::to_string(value) + " --data-dir " + quoted(dir_), "set.txt");
    }
    std::string setting(const std::string& key) const {
        std::string value = run("settings get " + key + " --data-dir " + quoted(dir_), "get.txt");
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return value;
    }

    // Plays a script headless; one parsed scene per "dump" of the script.
    std::vector<engine::JsonValue> play(const std::string& scenario) const {
        const std::string out = run("--headless --lang english --script " + quoted(kScenarios / scenario) +
                                        " --data-dir " + quoted(dir_),
                                    "dumps.jsonl");
        std::vector<engine::JsonValue> dumps;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) dumps.push_back(engine::parseJson(line));
        return dumps;
    }

    // How often the game reported an event, from its analytics file.
    int eventCount(const std::string& event) const {
        std::istringstream lines(readFile(dir_ / "analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) count += engine::parseJson(line).find("event")->asString() == event;
        return count;
    }

private:
    std::string run(const std::string& arguments, const std::string& outFile) const {
        const std::string command = quoted(TALUNE_BINARY) + " " + arguments + " > " + quoted(dir_ / outFile) + " 2> " +
                                    quoted(dir_ / "log.txt");
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the game failed: " + arguments + "\n" + readFile(dir_ / "log.txt"));
        return readFile(dir_ / outFile);
    }

    fs::path dir_;
};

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
    Player player;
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
    Player player;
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
    Player player;
    const auto dumps = player.play("wall_marks.txt");
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_EQ(screens(dumps[0]), Names{"WallPlayScreen"});
    const auto& wall = screenNamed(dumps[1], "WallPlayScreen");
    EXPECT_EQ(childNamed(wall, "aMainTitle").find("text")->asString(), "You vs Vuzeza");
    EXPECT_EQ(childNamed(wall, "screenKilledActionView").find("children")->asArray().size(), 4u);

    EXPECT_EQ(screens(dumps[2]), Names{"StartScreen"});
}

} // namespace
