// The memory card mode as a player meets it: the real game binary on the real content,
// playing the timed scripts of tests/scenarios over a data folder prepared with
// `talune settings set`, read back through its scene dumps and its settings store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/ScratchFolder.h"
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
    const fs::path& dir() const { return dir_.path(); }
    fs::path write(const std::string& name, const std::string& text) const { return dir_.write(name, text); }

    void setInt(const std::string& key, int value) const {
        run("settings set " + key + " int " + std::to_string(value) + " --data-dir " + quoted(dir()), "set.txt");
    }
    std::string setting(const std::string& key) const {
        std::string value = run("settings get " + key + " --data-dir " + quoted(dir()), "get.txt");
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return value;
    }

    // Plays a script headless, with settings of the build overridden by `extra`; one parsed
    // scene per "dump" of the script.
    std::vector<engine::JsonValue> play(const fs::path& script, const std::string& extra = "") const {
        const std::string out = run("--headless --lang english --script " + quoted(script) + " --data-dir " +
                                        quoted(dir()) + " " + extra,
                                    "dumps.jsonl");
        std::vector<engine::JsonValue> dumps;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) dumps.push_back(engine::parseJson(line));
        return dumps;
    }

    // Runs the game with these arguments; its exit status.
    int status(const std::string& arguments) const {
        return std::system((quoted(TALUNE_BINARY) + " " + arguments + " > /dev/null 2> " + quoted(dir() / "log.txt"))
                               .c_str());
    }

private:
    std::string run(const std::string& arguments, const std::string& outFile) const {
        const std::string command = quoted(TALUNE_BINARY) + " " + arguments + " > " + quoted(dir() / outFile) + " 2> " +
                                    quoted(dir() / "log.txt");
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the game failed: " + arguments + "\n" + readFile(dir() / "log.txt"));
        return readFile(dir() / outFile);
    }

    engine::ScratchFolder dir_;
};

using Names = std::vector<std::string>;

// The names of the scene's top nodes (the screens beside the camera and the controller).
Names screens(const engine::JsonValue& dump) {
    Names names;
    for (const auto& node : dump.find("nodes")->asArray()) {
        const std::string name = node.find("name")->asString();
        if (name != "Main Camera" && name != "Main") names.push_back(name);
    }
    return names;
}

// The first node of that name, depth first.
const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    if (const auto* children = node.find(node.find("nodes") ? "nodes" : "children"))
        for (const auto& child : children->asArray())
            if (const auto* found = findNode(child, name)) return found;
    return nullptr;
}

std::string spriteOf(const engine::JsonValue& dump, const std::string& name) {
    const engine::JsonValue* node = findNode(dump, name);
    if (!node) throw std::runtime_error("no node " + name);
    const engine::JsonValue* sprite = node->find("sprite");
    return sprite ? sprite->asString() : "";
}

Names childNames(const engine::JsonValue& dump, const std::string& name) {
    Names names;
    if (const engine::JsonValue* node = findNode(dump, name))
        for (const auto& child : node->find("children")->asArray()) names.push_back(child.find("name")->asString());
    return names;
}

TEST(CardScenario, TheFirstLevelIsSolvedAndTheMapComesBackWithCardTwoCurrent) {
    Player player;
    const auto dumps = player.play(kScenarios / "card_board_win.txt");
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_EQ(screens(dumps[0]), Names{"MainCardPlayScreen"});
    EXPECT_EQ(spriteOf(dumps[0], "card1"), "drawable/cardbackground2");
    EXPECT_NE(findNode(dumps[0], "card2xxx"), nullptr);

    EXPECT_EQ(screens(dumps[1]), Names{"CardPlayScreen"});
    for (int k = 0; k < 8; ++k) EXPECT_EQ(spriteOf(dumps[1], "card" + std::to_string(k)), "drawable/cover7") << k;
    EXPECT_EQ(findNode(dumps[1], "card8"), nullptr) << "a tall phone gets 8 cards on level 1";

    EXPECT_EQ(screens(dumps[2]), Names{"MainCardPlayScreen"});
    EXPECT_EQ(spriteOf(dumps[2], "card1"), "drawable/cardbackground1");
    EXPECT_EQ(spriteOf(dumps[2], "card2"), "drawable/cardbackground2");
    EXPECT_EQ(player.setting("gameLevel"), "1");
    // Reported once (the report itself waits for the outside services, up 2 s after start).
    EXPECT_EQ(player.setting("card_1"), "1");
}

TEST(CardScenario, TheRockBossIsWonAndRefusesClicksAfterwards) {
    Player player;
    player.setInt("gameLevel", 6);
    const auto dumps = player.play(kScenarios / "card_boss_win.txt");
    ASSERT_EQ(dumps.size(), 3u);

    // The fight is up while the chosen card still swells on the map.
    EXPECT_EQ(screens(dumps[0]), (Names{"MainCardPlayScreen", "FightPlayScreen"}));
    EXPECT_EQ(childNames(dumps[0], "Content2"), Names{"card7"});
    EXPECT_EQ(spriteOf(dumps[0], "aEnemyObject"), "drawable/sc");
    EXPECT_EQ(spriteOf(dumps[0], "aGunButton"), "drawable/rockbutton");

    EXPECT_EQ(screens(dumps[1]), Names{"MainCardPlayScreen"});
    EXPECT_EQ(childNames(dumps[1], "card7xxx"), (Names{"myText", "xBossBlood2"}));
    EXPECT_EQ(spriteOf(dumps[1], "card8"), "drawable/cardbackground2");
    EXPECT_EQ(player.setting("gameLevel"), "7");
    EXPECT_EQ(player.setting("win_one_time_fight"), "1");

    // A click on the beaten boss changes nothing.
    EXPECT_EQ(screens(dumps[2]), Names{"MainCardPlayScreen"});
    EXPECT_EQ(childNames(dumps[2], "Content2").size(), 11u) << "the title and the ten cards";
}

struct NetworkCase {
    const char* network;
    Names screensAfterClick;
    const char* event;  // its one-time mark is set
};

class CardScenarioNetwork : public ::testing::TestWithParam<NetworkCase> {};

// The build setting "network" fixes what the device answers, whatever the machine: card 11
// needs the network. The script lives here, not beside the others: its outcome depends on
// the setting, which the scenario screenshot check does not give.
TEST_P(CardScenarioNetwork, ALaterLevelOpensOnlyWithTheNetwork) {
    const NetworkCase& c = GetParam();
    Player player;
    player.setInt("gameLevel", 12);
    const fs::path script = player.write("later_level.txt", "wait 5\nclick button2\nwait 3\nclick card11\nwait 15\ndump\n");
    const auto dumps = player.play(script, std::string("--setting network=") + c.network);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(screens(dumps[0]), c.screensAfterClick);
    if (c.screensAfterClick == Names{"MainCardPlayScreen"}) {
        EXPECT_EQ(spriteOf(dumps[0], "waitingAnimationImage"), "shapes/no_internet_connection");
    }
    EXPECT_EQ(player.setting(c.event), "1");
}

INSTANTIATE_TEST_SUITE_P(Settings, CardScenarioNetwork, ::testing::Values(
    NetworkCase{"offline", {"MainCardPlayScreen"}, "network_reachable"},
    NetworkCase{"online", {"CardPlayScreen"}, "network_not_reachable"}));

TEST(CardScenario, ANetworkSettingOtherThanAutoOnlineOrOfflineIsRefused) {
    Player player;
    EXPECT_NE(player.status("--headless --frames 1 --data-dir " + quoted(player.dir()) + " --setting network=maybe"),
              0);
    EXPECT_NE(readFile(player.dir() / "log.txt").find("network must be auto, online or offline"), std::string::npos);
}

} // namespace
