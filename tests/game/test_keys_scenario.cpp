// The whole game played by keys alone on the real binary: the focus frame reaches the
// buttons of every screen of the run, Return presses what it frames, and Back (Escape)
// closes what is open or goes home.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Json.h"
#include "game_run.h"
#include "scene_dump.h"

namespace {

using talune::testing::GameRun;
using talune::testing::kInEnglish;

std::string focusOf(const engine::JsonValue& dump) {
    const auto* focus = dump.find("focus");
    return focus ? focus->asString() : "";
}

std::string screenOf(const engine::JsonValue& dump) {
    const auto names = talune::testing::screens(dump);
    return names.empty() ? "" : names.back();
}

TEST(KeysOnlyScenario, TheFocusReachesEveryScreenAndReturnPressesWhatItFrames) {
    const GameRun player{kInEnglish};
    const auto dumps = player.play("keys_only.txt");
    std::vector<std::pair<std::string, std::string>> path;
    for (const auto& dump : dumps) path.emplace_back(screenOf(dump), focusOf(dump));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"StartScreen", "button1"},                // the first arrow shows the frame on the top button
        {"StartScreen", "readAloudRow"},           // the settings menu's top row
        {"StartScreen", "mySettingViewObject"},    // its backdrop, which closes it
        {"StartScreen", "button1"},
        {"StartScreen", "slot1"},                  // the slot view over the start screen
        {"PlayScreen", "button1"},                 // the first step's option
        {"PlayScreen", "myInputFieldObject"},      // the name entry
        {"PlayScreen", "button1"},                 // "Done"
        {"PlayScreen", "button1"},                 // the next step's option, framed again by itself
        {"StartScreen", "button2"},                // home, then "Cards Mode"
        {"MainCardPlayScreen", "card1"},
        {"CardPlayScreen", "card5"},               // a card of the board, the second turned
        {"StartScreen", "button3"},                // home twice, then "Action Mode"
        {"MainActionPlayScreen", "card1"},
        {"ActionPlayScreen", "fireball"},          // a row of the weapon choice, in the world
        {"MainActionPlayScreen", "myHomeButtonObject"},  // home from the play
    };
    EXPECT_EQ(path, expected);
    EXPECT_EQ(player.setting("name_slot1"), "Mira") << "the name was typed into the focused entry";
    EXPECT_EQ(player.setting("readAloud"), "0") << "the row was pressed twice";
}

} // namespace

namespace {

bool showsActive(const engine::JsonValue& node, const std::string& name) {
    if (const auto* active = node.find("active"); active && !active->asBool()) return false;
    if (const auto* n = node.find("name"); n && n->asString() == name) return true;
    if (const auto* children = talune::testing::childrenOf(node))
        for (const auto& child : children->asArray())
            if (showsActive(child, name)) return true;
    return false;
}

} // namespace

TEST(KeysOnlyScenario, AStoryFightIsFoughtWithReturn) {
    const GameRun player{kInEnglish};
    player.setInt("step_slot1", 230);
    const auto dumps = player.play("keys_fight.txt");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(screenOf(dumps[0]), "FightPlayScreen");
    EXPECT_EQ(focusOf(dumps[0]), "aGunButton");
    EXPECT_FALSE(showsActive(dumps[0], "killedImage"));
    EXPECT_TRUE(showsActive(dumps[1], "killedImage")) << "Return fired the framed gun: the sword cut shows";
}

namespace {

// The screen a dump shows, with the overlay open over it, if any.
std::pair<std::string, std::string> screenAndOverlay(const engine::JsonValue& dump) {
    for (const char* overlay : {"mySettingViewObject", "SelectSlotView"})
        if (showsActive(dump, overlay)) return {screenOf(dump), overlay};
    return {screenOf(dump), ""};
}

} // namespace

TEST(BackKeyScenario, BackClosesTheOverlayFirstThenGoesHomeAndNeverLeavesTheStartScreen) {
    const GameRun player{kInEnglish};
    const auto dumps = player.play("back_key.txt");
    std::vector<std::pair<std::string, std::string>> path;
    for (const auto& dump : dumps) path.push_back(screenAndOverlay(dump));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"StartScreen", "mySettingViewObject"},
        {"StartScreen", ""},                     // Back closed the menu
        {"StartScreen", ""},                     // and on the bare start screen does nothing
        {"StartScreen", "SelectSlotView"},
        {"StartScreen", ""},                     // the slot view closed without a choice
        {"PlayScreen", "mySettingViewObject"},
        {"PlayScreen", ""},                      // the story's menu closes before the story
        {"StartScreen", ""},
        {"CardPlayScreen", ""},
        {"MainCardPlayScreen", ""},              // the board leads back to the map
        {"StartScreen", ""},
        {"MainActionPlayScreen", ""},
        {"StartScreen", ""},
        {"WallPlayScreen", ""},
        {"StartScreen", ""},
    };
    EXPECT_EQ(path, expected);
    EXPECT_EQ(player.setting("step_slot1"), "0") << "the story's step stays stored";
    EXPECT_FALSE(player.stores("gameLevel")) << "leaving a board stores no level";
}
