// The action mode as a player meets it: the real game binary on the real content, playing
// the timed scripts of tests/scenarios over a data folder prepared with `talune settings set`,
// read back through its scene dumps and its settings store. The level-up rows and the end
// screen's button are world nodes, tapped at the screen points they are drawn at on the
// headless 540 x 960 screen (row 0 at 270,377; the button at 270,536).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "game_run.h"
#include "scene_dump.h"

namespace {

using namespace talune::testing;

std::string textOf(const engine::JsonValue& dump, const std::string& name) {
    return talune::testing::fieldOf(dump, name, "text");
}

// Nodes anywhere in the scene drawn with that picture.
int countSprites(const engine::JsonValue& node, const std::string& picture) {
    int count = 0;
    if (const auto* sprite = node.find("sprite"); sprite && sprite->asString() == picture) ++count;
    if (const auto* list = childrenOf(node))
        for (const auto& child : list->asArray()) count += countSprites(child, picture);
    return count;
}

// A node's x, where the dump leaves out a position at the origin.
double positionX(const engine::JsonValue& dump, const std::string& name, const char* field) {
    const engine::JsonValue* node = findNode(dump, name);
    if (!node) throw std::runtime_error("no node " + name);
    const engine::JsonValue* position = node->find(field);
    return position ? position->asArray()[0].asNumber() : 0;
}
double localX(const engine::JsonValue& dump, const std::string& name) { return positionX(dump, name, "position"); }
double worldX(const engine::JsonValue& dump, const std::string& name) {
    return positionX(dump, name, "worldPosition");
}

constexpr const char* kFireball = "drawable/actionGame/weapons/fireball";

TEST(ActionScenario, TheFirstLevelIsWonAndTheMapComesBackWithCardTwoCurrent) {
    GameRun player(kInEnglish);
    const auto dumps = player.play("action_first_level_win.txt");
    ASSERT_EQ(dumps.size(), 5u);

    EXPECT_EQ(screens(dumps[0]), Names{"MainActionPlayScreen"});
    EXPECT_EQ(spriteOf(dumps[0], "card1"), "drawable/actionbackground2");
    EXPECT_NE(findNode(dumps[0], "card2xxx"), nullptr);

    // The first choice: only the fireball is unlocked on a new device.
    EXPECT_EQ(screens(dumps[1]), Names{"ActionPlayScreen"});
    EXPECT_EQ(childNames(dumps[1], "selectWeaponsViewBackground"), (Names{"viewTitleGameObject", "fireball"}));
    EXPECT_EQ(textOf(dumps[1], "levelTextGameObject"), "New !!");

    // Picked, the view is gone and the arrow keys moved the heroine one step left in all.
    EXPECT_EQ(findNode(dumps[2], "selectWeaponsViewBackground"), nullptr);
    EXPECT_NEAR(worldX(dumps[2], "Main Camera"), -0.12, 1e-4);
    EXPECT_EQ(countSprites(dumps[2], kFireball), 4);

    EXPECT_EQ(textOf(dumps[3], "viewTitleGameObject"), "You Win");
    EXPECT_EQ(textOf(dumps[3], "aTitle"), "Next Level");
    EXPECT_EQ(textOf(dumps[3], "mainTimeTextGameObject"), "00:13");

    EXPECT_EQ(screens(dumps[4]), Names{"MainActionPlayScreen"});
    EXPECT_EQ(spriteOf(dumps[4], "card1"), "drawable/actionbackground1");
    EXPECT_EQ(spriteOf(dumps[4], "card2"), "drawable/actionbackground2");
    EXPECT_EQ(player.setting("actionGameLevel"), "1");
}

TEST(ActionScenario, ALaterLevelIsLostStandingStillAndLeavesTheProgressAsItWas) {
    GameRun player(kInEnglish);
    player.setInt("actionGameLevel", 8);
    const auto dumps = player.play("action_level_lost.txt");
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_EQ(findNode(dumps[0], "endScreenViewGameObject"), nullptr);
    EXPECT_EQ(textOf(dumps[0], "mainTimeTextGameObject"), "00:11");

    EXPECT_EQ(textOf(dumps[1], "viewTitleGameObject"), "Game Over");
    EXPECT_EQ(textOf(dumps[1], "aTitle"), "Main menu");
    EXPECT_EQ(textOf(dumps[1], "mainTimeTextGameObject"), "00:12");

    EXPECT_EQ(screens(dumps[2]), Names{"MainActionPlayScreen"});
    EXPECT_EQ(spriteOf(dumps[2], "card9"), "drawable/actionbackground2");
    EXPECT_EQ(player.setting("actionGameLevel"), "8");
}

TEST(ActionScenario, CoinsFillThePowerBarAndTheChosenItemTakesEffect) {
    GameRun player(kInEnglish);
    player.setInt("actionGameLevel", 1);
    const auto dumps = player.play("action_level_up_by_coins.txt");
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(findNode(dumps[0], "selectWeaponsViewBackground"), nullptr);
    const int fireballsBefore = countSprites(dumps[0], kFireball);
    EXPECT_EQ(fireballsBefore, 4);

    // The full bar opened it (the one chest lies far from the heroine) and starts empty again.
    EXPECT_NEAR(localX(dumps[0], "powerBar"), 0, 1e-4) << "full";
    EXPECT_NEAR(localX(dumps[1], "powerBar"), -1.25067, 1e-4) << "empty";
    EXPECT_GT(std::abs(worldX(dumps[1], "Chests_Close")), 20);
    EXPECT_EQ(childNames(dumps[1], "selectWeaponsViewBackground"), (Names{"viewTitleGameObject", "fireball"}));
    EXPECT_EQ(textOf(dumps[1], "levelTextGameObject"), "level: 2");

    EXPECT_EQ(findNode(dumps[2], "selectWeaponsViewBackground"), nullptr);
    // The second level of the fireball throws twice as many.
    EXPECT_GT(countSprites(dumps[3], kFireball), fireballsBefore);
    EXPECT_EQ(textOf(dumps[3], "mainTimeTextGameObject"), "00:15");
}

} // namespace
