// The memory card mode as a player meets it: the real game binary on the real content,
// playing the timed scripts of tests/scenarios over a data folder prepared with
// `talune settings set`, read back through its scene dumps and its settings store.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "game_run.h"
#include "scene_dump.h"

namespace {

using namespace talune::testing;

TEST(CardScenario, TheFirstLevelIsSolvedAndTheMapComesBackWithCardTwoCurrent) {
    GameRun player(kInEnglish);
    const auto dumps = player.play("card_board_win.txt");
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
    // Marked as reported (the report itself waits for the outside services, 2 s after start).
    EXPECT_EQ(player.setting("card_1"), "1");
}

TEST(CardScenario, TheRockBossIsWonAndRefusesClicksAfterwards) {
    GameRun player(kInEnglish);
    player.setInt("gameLevel", 6);
    const auto dumps = player.play("card_boss_win.txt");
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

void PrintTo(const NetworkCase& c, std::ostream* os) { *os << "network " << c.network; }

class CardScenarioNetwork : public ::testing::TestWithParam<NetworkCase> {};

// The build setting "network" fixes what the device answers, whatever the machine.
TEST_P(CardScenarioNetwork, ALaterLevelOpensOnlyWithTheNetwork) {
    const NetworkCase& c = GetParam();
    GameRun player(std::string(kInEnglish) + " --setting network=" + c.network);
    player.setInt("gameLevel", 12);
    const auto dumps = player.play("card_later_level.txt");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(screens(dumps[0]), c.screensAfterClick);
    if (c.screensAfterClick == Names{"MainCardPlayScreen"}) {
        EXPECT_EQ(spriteOf(dumps[0], "waitingAnimationImage"), "shapes/no_internet_connection");
    }
    EXPECT_EQ(player.setting(c.event), "1");
    EXPECT_EQ(screens(dumps[1]), Names{"MainCardPlayScreen"});
    EXPECT_EQ(findNode(dumps[1], "waitingAnimationBackground"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Settings, CardScenarioNetwork, ::testing::Values(
    NetworkCase{"offline", {"MainCardPlayScreen"}, "network_reachable"},
    NetworkCase{"online", {"CardPlayScreen"}, "network_not_reachable"}));

TEST(CardScenario, ANetworkSettingOtherThanAutoOnlineOrOfflineIsRefused) {
    GameRun player(std::string(kInEnglish) + " --setting network=maybe");
    try {
        player.play("card_later_level.txt");
        ADD_FAILURE() << "the game ran";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("network must be auto, online or offline"), std::string::npos) << e.what();
    }
}

} // namespace
