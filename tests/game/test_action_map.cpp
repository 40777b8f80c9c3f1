// The action level map: its cards by the stored progress, the weapon cards that unlock their
// items when reached (the current one passed at once), the weapon popup, and the level click
// that opens the play of its level.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actionScripts/ActionUnlocks.h"
#include "game/cardsScripts/MainCardPlayScreen_Script.h"
#include "game/mainScripts/TaluneObject.h"
#include "test_action_support.h"

namespace action_test {
namespace {

const char* const kWeapons[] = {"books", "magnet", "speed", "recovery", "knifes", "weaponSpeed", "shields", "screaming"};

// Looks a card up under either of its two names: a card still locked carries the suffix, so number
// 2 is "card2xxx" until it opens. The whole name is compared, so 1 does not match "card10". A
// missing card throws with its name, so the callers can use the reference unchecked.
engine::Node& cardNumbered(const talune::LevelMapScreen& map, int number) {
    const std::string name = "card" + std::to_string(number);
    for (const auto& child : map.aViewport->children())
        if (child->name == name || child->name == name + "xxx") return *child;
    throw std::runtime_error("no card " + name);
}

const engine::ui::Image& imageOf(const engine::Node& card) { return *card.getComponent<engine::ui::Image>(); }

// With progress 0 the first card is the current one and the second is already locked. Card 3 is a
// weapon card: it shows its picture even while locked, but faded to 0.2.
TEST(ActionMap, WithNothingStoredShowsTenCardsAndUnlocksNothing) {
    ActionWorld world;
    auto& map = world.openMap(0);
    EXPECT_EQ(map.cardCount, 10);
    EXPECT_EQ(imageOf(cardNumbered(map, 1)).spritePath(), "drawable/actionbackground2");
    EXPECT_EQ(cardNumbered(map, 2).name, "card2xxx");
    const engine::Node& books = cardNumbered(map, 3);
    EXPECT_EQ(books.name, "card3xxx");
    EXPECT_EQ(imageOf(books).spritePath(), "drawable/actionGame/weapons/books");
    EXPECT_FLOAT_EQ(imageOf(books).color.a, 0.2f);
    EXPECT_EQ(imageOf(cardNumbered(map, 10)).spritePath(), "drawable/jail");
    // hasKey rather than a read value, so that even a stored 0 would count as a change.
    for (const char* weapon : kWeapons) EXPECT_FALSE(world.settings().hasKey(talune::actionUnlockKey(weapon)));
    const auto& label = *cardNumbered(map, 1).childNamed("myText");
    EXPECT_EQ(label.getComponent<engine::ui::Text>()->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label.localPosition.y, 10);
}

// Stored progress 2 makes card 3, the books, the current one. Opening the map is enough to store
// the unlock mark and move the progress on to 3, which leaves card 4 as the open level.
TEST(ActionMap, PassesTheCurrentWeaponCardAtOnce) {
    ActionWorld world;
    auto& map = world.openMap(2);
    EXPECT_EQ(world.settings().getInt("actionGame_books"), talune::kActionUnlockMark);
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 3);
    EXPECT_EQ(imageOf(cardNumbered(map, 4)).spritePath(), "drawable/actionbackground2");
    EXPECT_FLOAT_EQ(imageOf(cardNumbered(map, 3)).color.a, 1);
    map.FooOnClick(&cardNumbered(map, 3));
    // A fatal check, since the next statement reads the popup's children.
    ASSERT_TRUE(map.popupPhotoBackground);
    EXPECT_EQ(imageOf(*map.popupPhotoBackground->childNamed("popupPhoto")).spritePath(),
              "drawable/actionGame/weapons/books");
}

TEST(ActionMap, ATestModeProgressUnlocksEveryWeapon) {
    ActionWorld world;
    // This key already holds a number, so the loop below covers an existing entry as well as
    // absent ones.
    world.settings().setInt("actionGame_books", 5);
    auto& map = world.openMap(150);
    // Ten cards past the progress: 150 gives 160, as 0 gives 10.
    EXPECT_EQ(map.cardCount, 160);
    for (const char* weapon : kWeapons)
        EXPECT_EQ(world.settings().getInt(talune::actionUnlockKey(weapon)), talune::kActionUnlockMark) << weapon;
    EXPECT_EQ(world.settings().getInt("actionGameLevel"), 150);
}

TEST(ActionMap, ALockedCardOpensNothing) {
    ActionWorld world;
    auto& map = world.openMap(0);
    map.FooOnClick(&cardNumbered(map, 2));
    // Longer than the 12 frames in which an allowed click opens its play, so a late opening would
    // be noticed too.
    world.runFrames(20);
    EXPECT_FALSE(Main::ActionPlayScreen_Object);
}

// Both maps keep the one-time network flags together: a first offline click on a later level
// of the card map is also the first for this map, and the other way round.
TEST(ActionMap, TheNetworkEventsAreSharedWithTheCardMap) {
    // Both orders are run, because a flag kept by one map alone could pass in one of them.
    for (const bool cardMapFirst : {true, false}) {
        SCOPED_TRACE(cardMapFirst);
        ActionWorld world;
        world.device().reachable = false;
        world.settings().setInt("gameLevel", 20);
        const auto clickCardMap = [&] {
            talune::openCardMap();
            world.runFrames(1);
            auto& map = *Main::MainCardPlayScreen_Object->getComponent<talune::MainCardPlayScreen_Script>();
            map.FooOnClick(&cardNumbered(map, 12));
            // The map is destroyed and a frame run, so that it is gone before the other map opens.
            map.node().destroy();
            world.runFrames(1);
        };
        const auto clickActionMap = [&] {
            auto& map = world.openMap(20);
            map.FooOnClick(&cardNumbered(map, 12));
            map.node().destroy();
            world.runFrames(1);
        };
        if (cardMapFirst) clickCardMap();
        clickActionMap();
        if (!cardMapFirst) clickCardMap();
        // Two offline clicks, one on each map, but a single event and a single stored flag.
        EXPECT_EQ(world.eventCount("network_reachable"), 1);
        EXPECT_EQ(world.settings().getInt("network_reachable"), 1);
    }
}

class ActionMapNetwork : public ::testing::TestWithParam<bool> {};

// Card 12 lies below the progress of 20, so the card itself is open and the network alone decides.
// The level played is that of the clicked card, not the stored progress.
TEST_P(ActionMapNetwork, ALaterLevelOpensItsPlayOnlyWithTheNetwork) {
    const bool online = GetParam();
    {
        ActionWorld world;
        world.device().reachable = online;
        auto& map = world.openMap(20);
        map.FooOnClick(&cardNumbered(map, 12));
        world.runFrames(12);
        EXPECT_EQ(static_cast<bool>(Main::ActionPlayScreen_Object), online);
        if (online) {
            EXPECT_EQ(ActionPlayScreen_Script::actionGameLevel, 12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Network, ActionMapNetwork, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

} // namespace
} // namespace action_test
