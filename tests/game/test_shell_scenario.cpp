// The shell screens as a player meets them: the real game binary playing a timed script
// from a fresh start, read back through its scene dumps and its settings store.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "game_run.h"

namespace {

using talune::testing::GameRun;
using talune::testing::kInEnglish;

// The first node of that name, depth first, or nullptr.
const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    // The node itself is tested before its descendants, so an outer node wins over an inner one of
    // the same name. Names must match in full, which keeps "mySettingViewObject" apart from
    // "mySettingViewObject_Menu".
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    // Both keys are tried at each level, so the same function works on a whole dump and on a
    // single node.
    for (const char* list : {"nodes", "children"}) {
        if (const auto* children = node.find(list)) {
            for (const auto& child : children->asArray())
                if (const auto* found = findNode(child, name)) return found;
        }
    }
    return nullptr;
}

// Throws with the name, so a missing node fails the test with a readable message instead of a null
// dereference.
const engine::JsonValue& nodeIn(const engine::JsonValue& dump, const std::string& name) {
    const auto* found = findNode(dump, name);
    if (!found) throw std::runtime_error("the scene has no node " + name);
    return *found;
}

// Hidden nodes are part of the dump too, so false means present but inactive; an absent node
// throws.
bool isActive(const engine::JsonValue& dump, const std::string& name) {
    return nodeIn(dump, name).find("active")->asBool();
}

std::vector<std::string> buttonLabels(const engine::JsonValue& dump) {
    std::vector<std::string> labels;
    // The label is searched inside its button, because the buttons all name their label "myText".
    for (const char* button : {"button1", "button2", "button3", "button4"})
        labels.push_back(nodeIn(nodeIn(dump, button), "myText").find("text")->asString());
    return labels;
}

TEST(ShellScenario, TheLanguageMenuRebuildsTheStartScreenInFrench) {
    const GameRun player{kInEnglish};
    const auto dumps = player.play("shell_language.txt");
    // Stops here on a wrong count, since the dumps are indexed below.
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(buttonLabels(dumps[0]), (std::vector<std::string>{"Story Mode", "Cards Mode", "Action Mode", "About Us"}));
    EXPECT_FALSE(isActive(dumps[0], "mySettingViewObject"));

    EXPECT_TRUE(isActive(dumps[1], "mySettingViewObject")) << "the settings button opens the menu";

    EXPECT_FALSE(isActive(dumps[2], "mySettingViewObject")) << "the current language closes the menu";
    EXPECT_EQ(buttonLabels(dumps[2])[0], "Story Mode");

    EXPECT_EQ(buttonLabels(dumps[3]),
              (std::vector<std::string>{"Mode histoire", "Mode cartes", "Mode action", "À propos"}));
    EXPECT_FALSE(isActive(dumps[3], "mySettingViewObject"));
    // Read from the settings store, so the choice was saved and not just shown.
    EXPECT_EQ(player.setting("gamelanguage"), "french");
}

} // namespace
