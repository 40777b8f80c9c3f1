// The shell screens as a player meets them: the real game binary playing a timed script
// from a fresh start, read back through its scene dumps and its settings store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(TALUNE_TEST_FIXTURES).parent_path() / "scenarios";

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "talune-shell-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game headless on a script; gives one parsed scene per "dump" of the script.
std::vector<engine::JsonValue> playScript(const fs::path& script, const fs::path& dataDir) {
    const fs::path out = dataDir / "dumps.jsonl";
    const std::string command = std::string(quoted(TALUNE_BINARY)) + " --headless --lang english --script " +
                                quoted(script) + " --data-dir " + quoted(dataDir) + " > " + quoted(out) +
                                " 2> " + quoted(dataDir / "log.txt");
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("the game failed:\n" + readFile(dataDir / "log.txt"));
    std::vector<engine::JsonValue> dumps;
    std::istringstream lines(readFile(out));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) dumps.push_back(engine::parseJson(line));
    return dumps;
}

std::string storedSetting(const fs::path& dataDir, const std::string& key) {
    const fs::path out = dataDir / "setting.txt";
    const std::string command = std::string(quoted(TALUNE_BINARY)) + " settings get " + key + " --data-dir " +
                                quoted(dataDir) + " > " + quoted(out);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot read the setting " + key);
    std::string value = readFile(out);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    return value;
}

// The first node of that name, depth first, or nullptr.
const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    for (const char* list : {"nodes", "children"}) {
        if (const auto* children = node.find(list)) {
            for (const auto& child : children->asArray())
                if (const auto* found = findNode(child, name)) return found;
        }
    }
    return nullptr;
}

const engine::JsonValue& nodeIn(const engine::JsonValue& dump, const std::string& name) {
    const auto* found = findNode(dump, name);
    if (!found) throw std::runtime_error("the scene has no node " + name);
    return *found;
}

bool isActive(const engine::JsonValue& dump, const std::string& name) {
    return nodeIn(dump, name).find("active")->asBool();
}

std::vector<std::string> buttonLabels(const engine::JsonValue& dump) {
    std::vector<std::string> labels;
    for (const char* button : {"button1", "button2", "button3", "button4"})
        labels.push_back(nodeIn(nodeIn(dump, button), "myText").find("text")->asString());
    return labels;
}

TEST(ShellScenario, TheLanguageMenuRebuildsTheStartScreenInFrench) {
    ScratchDir data;
    const auto dumps = playScript(kScenarios / "shell_language.txt", data.path());
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(buttonLabels(dumps[0]), (std::vector<std::string>{"Story Mode", "Cards Mode", "Action Mode", "About Us"}));
    EXPECT_FALSE(isActive(dumps[0], "mySettingViewObject"));

    EXPECT_TRUE(isActive(dumps[1], "mySettingViewObject")) << "the settings button opens the menu";

    EXPECT_FALSE(isActive(dumps[2], "mySettingViewObject")) << "the current language closes the menu";
    EXPECT_EQ(buttonLabels(dumps[2])[0], "Story Mode");

    EXPECT_EQ(buttonLabels(dumps[3]),
              (std::vector<std::string>{"Mode histoire", "Mode cartes", "Mode action", "À propos"}));
    EXPECT_FALSE(isActive(dumps[3], "mySettingViewObject"));
    EXPECT_EQ(storedSetting(data.path(), "gamelanguage"), "french");
}

} // namespace
