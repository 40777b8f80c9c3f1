// The card level map: its cards by the stored progress (done, current, locked, photos passed
// at once, bosses dimmed, current or beaten, the end marker), its layout, the scroll offset
// that only grows, and what each kind of card does when clicked, the network rule of the
// later levels included.
#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/fightScripts/FightPlayScreen_Script.h"
#include "game/mainScripts/TaluneObject.h"
#include "test_card_support.h"

namespace card_test {
namespace {

constexpr float kW = kTallWidth, kH = kTallHeight;
constexpr float kCardWidth = kW / 5, kCardHeight = kCardWidth * 0.9f;

// The card showing `number`, locked or not.
engine::Node& cardNumbered(const MainCardPlayScreen_Script& map, int number) {
    const std::string name = "card" + std::to_string(number);
    for (const auto& child : map.aViewport->children())
        if (child->name == name || child->name == name + "xxx") return *child;
    throw std::runtime_error("no card " + name);
}

const engine::ui::Text& labelOf(const engine::Node& card) {
    return *card.childNamed("myText")->getComponent<engine::ui::Text>();
}

std::vector<std::string> cardNames(const MainCardPlayScreen_Script& map) {
    std::vector<std::string> names;
    for (const auto& child : map.aViewport->children())
        if (child->name != "myText") names.push_back(child->name);
    return names;
}

struct Look {
    int number;
    std::string name;
    std::string sprite;
    float alpha;
    std::string label;
    bool greyLabel;
    bool bloodMark;
};

struct MapCase {
    int storedLevel;
    int cards;
    int levelAfterBuild;  // a photo card reached is passed at once
    std::vector<Look> looks;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << "gameLevel " << c.storedLevel; }

const std::string kDone = "drawable/cardbackground1", kCurrent = "drawable/cardbackground2",
                  kLocked = "drawable/cardbackground3";

class MapStates : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapStates, CardsFollowTheStoredProgress) {
    const MapCase& c = GetParam();
    CardWorld world;
    const auto& map = world.openMap(c.storedLevel);

    EXPECT_EQ(map.cardCount, c.cards);
    EXPECT_EQ(cardNames(map).size(), static_cast<std::size_t>(c.cards));
    EXPECT_EQ(world.settings().getInt("gameLevel"), c.levelAfterBuild);
    for (const Look& look : c.looks) {
        SCOPED_TRACE("card " + std::to_string(look.number));
        const engine::Node& card = cardNumbered(map, look.number);
        EXPECT_EQ(card.name, look.name);
        EXPECT_EQ(imageOf(card).spritePath(), look.sprite);
        EXPECT_FLOAT_EQ(imageOf(card).color.a, look.alpha);
        EXPECT_EQ(labelOf(card).text, look.label);
        EXPECT_EQ(labelOf(card).color, (look.greyLabel ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1}));
        const engine::Node* blood = card.childNamed("xBossBlood2");
        ASSERT_EQ(blood != nullptr, look.bloodMark);
        if (blood) {
            EXPECT_EQ(imageOf(*blood).spritePath(), "drawable/cardsgame/xBossBlood2");
            EXPECT_FLOAT_EQ(imageOf(*blood).color.a, 0.7f);
            EXPECT_EQ(blood->localPosition, (engine::Vec3{0, 0, 0}));
        }
    }
}

const std::string kRock = "drawable/card6";
const std::string kFirstPhoto = "drawable/cardsgame/cardsgame_11";

INSTANTIATE_TEST_SUITE_P(StoredLevels, MapStates, ::testing::Values(
    // Nothing stored: card 1 current, the rest locked, photo and boss dimmed, 10 the end.
    MapCase{0, 10, 0, {
        {1, "card1", kCurrent, 1, "1", false, false},
        {2, "card2xxx", kLocked, 1, "2", true, false},
        {3, "card3xxx", kFirstPhoto, 0.2f, "", true, false},
        {7, "card7xxx", kRock, 0.2f, "", true, false},
        {9, "card9xxx", kLocked, 1, "9", true, false},
        {10, "card10xxx", "drawable/jail2", 1, "", true, false}}},
    // Card 3 is the current one and a photo: reached, so passed at once.
    MapCase{2, 10, 3, {
        {2, "card2", kDone, 1, "2", false, false},
        {3, "card3", kFirstPhoto, 1, "", false, false},
        {4, "card4", kCurrent, 1, "4", false, false},
        {5, "card5xxx", kLocked, 1, "5", true, false}}},
    MapCase{6, 10, 6, {
        {6, "card6", kDone, 1, "6", false, false},
        {7, "card7", kRock, 1, "", false, false},
        {8, "card8xxx", kLocked, 1, "8", true, false}}},
    // The rock boss beaten: blood on it, and no more clicks.
    MapCase{7, 10, 7, {
        {7, "card7xxx", kRock, 1, "", false, true},
        {8, "card8", kCurrent, 1, "8", false, false},
        {10, "card10xxx", "drawable/jail2", 1, "", true, false}}},
    MapCase{8, 20, 8, {
        {9, "card9", kCurrent, 1, "9", false, false},
        {10, "card10xxx", kLocked, 1, "10", true, false},
        {14, "card14xxx", "drawable/cardsgame/cardsgame_21", 0.2f, "", true, false},
        {18, "card18xxx", "drawable/card4", 0.2f, "", true, false},
        {20, "card20xxx", "drawable/jail2", 1, "", true, false}}},
    // What the hidden test mode stores: 200 cards, every photo and boss behind.
    MapCase{196, 200, 196, {
        {3, "card3", kFirstPhoto, 1, "", false, false},
        {18, "card18xxx", "drawable/card4", 1, "", false, true},
        {38, "card38xxx", "drawable/card28", 1, "", false, true},
        {117, "card117", "drawable/cardsgame/cardsgame_141", 1, "", false, false},
        {196, "card196", kDone, 1, "196", false, false},
        {197, "card197", kCurrent, 1, "197", false, false},
        {199, "card199xxx", kLocked, 1, "199", true, false},
        {200, "card200xxx", "drawable/jail2", 1, "", true, false}}}));

struct CountCase {
    int storedLevel;
    int cards;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "gameLevel " << c.storedLevel; }

class MapCardCount : public ::testing::TestWithParam<CountCase> {};

// Always a multiple of ten, with at least two cards after the current one.
TEST_P(MapCardCount, LeavesTwoCardsAfterTheCurrentOne) {
    CardWorld world;
    EXPECT_EQ(world.openMap(GetParam().storedLevel).cardCount, GetParam().cards);
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, MapCardCount, ::testing::Values(
    CountCase{0, 10}, CountCase{7, 10}, CountCase{8, 20}, CountCase{17, 20}, CountCase{18, 30}, CountCase{196, 200}));

TEST(CardMap, PhotosAndBossesHoldTheirPictureOrFight) {
    CardWorld world;
    const auto& map = world.openMap(196);
    const std::map<int, std::string> photos = {
        {3, "11"}, {14, "21"}, {26, "41"}, {47, "101"}, {58, "31"}, {66, "123"}, {78, "51"}, {98, "91"}, {117, "141"}};
    for (const auto& [number, picture] : photos) {
        const engine::Node& card = cardNumbered(map, number);
        EXPECT_EQ(card.getComponent<TaluneObject>()->imgPath, "drawable/cardsgame/cardsgame_" + picture) << number;
        EXPECT_TRUE(imageOf(card).preserveAspect) << number;
    }
    EXPECT_EQ(cardNumbered(map, 7).getComponent<TaluneObject>()->imgPath,
              "drawable/rockbutton;;0.50;;raw/as;;5;;55;;240;;100;;drawable/dust1;;drawable/sc;;raw/stone;;fighting;;");
    EXPECT_TRUE(imageOf(cardNumbered(map, 38)).preserveAspect);
    for (int number : {1, 2, 4, 10, 20, 200})
        EXPECT_EQ(cardNumbered(map, number).getComponent<TaluneObject>()->imgPath, "") << number;
}

TEST(CardMap, LaysOutTitleAndCardsFiveToARowUnderIt) {
    CardWorld world;
    const auto& map = world.openMap(0);
    EXPECT_EQ(map.node().name, "MainCardPlayScreen");
    EXPECT_FLOAT_EQ(map.cardWidth, kCardWidth);

    const engine::Node& view = *map.node().childNamed("ScrollView2");
    EXPECT_EQ(view.size, (engine::Vec2{kW, kH}));
    ASSERT_NE(view.getComponent<engine::ui::ScrollView>(), nullptr);
    EXPECT_EQ(view.getComponent<engine::ui::ScrollView>()->content(), map.aViewport);
    // Ten cards need less than the screen: the content is the screen's height.
    EXPECT_EQ(map.aViewport->size, (engine::Vec2{kW, kH}));
    EXPECT_EQ(map.aViewport->localPosition, (engine::Vec3{0, 0, 0}));

    const engine::Node& title = *map.aViewport->childNamed("myText");
    EXPECT_EQ(title.size, (engine::Vec2{kW, kH / 3}));
    EXPECT_EQ(title.localPosition, (engine::Vec3{0, kH / 2 - kH / 6, 0}));
    EXPECT_EQ(title.getComponent<engine::ui::Text>()->text, "Memory Game");

    const engine::Node& first = cardNumbered(map, 1);
    EXPECT_EQ(first.size, (engine::Vec2{kCardWidth, kCardHeight}));
    EXPECT_FLOAT_EQ(first.localPosition.x, -216);
    EXPECT_FLOAT_EQ(first.localPosition.y, 160);
    const engine::Node& tenth = cardNumbered(map, 10);
    EXPECT_FLOAT_EQ(tenth.localPosition.x, 216);
    EXPECT_FLOAT_EQ(tenth.localPosition.y, 160 - kCardHeight);
    EXPECT_EQ(labelOf(first).fontSize, 46);
    EXPECT_EQ(labelOf(first).fontPath, "fonts/Burbank Big Condensed");

    ASSERT_NE(map.node().childNamed("aControlPanel"), nullptr);
    EXPECT_NE(map.node().childNamed("myHomeButtonObject"), nullptr);
}

TEST(CardMap, ALongMapScrollsAndOpensAtTheStoredOffset) {
    CardWorld world;
    world.settings().setFloat("aViewport", 500);
    const auto& map = world.openMap(196);
    // 200 cards: the content is 97.2 x ((960 / 540 x 14 + 200) / 5) high.
    const float contentHeight = kCardHeight * ((kH / kW * 14 + 200) / 5);
    EXPECT_NEAR(map.aViewport->size.y, 4371.84f, 0.01f);
    EXPECT_NEAR(map.aViewport->localPosition.y, 500 + (kH - contentHeight) / 2, 0.01f);
    EXPECT_NEAR(cardNumbered(map, 1).localPosition.y, contentHeight / 2 - kH / 3, 0.01f);
    EXPECT_NEAR(cardNumbered(map, 200).localPosition.y, contentHeight / 2 - kH / 3 - 39 * kCardHeight, 0.01f);
}

TEST(CardMap, ALandscapeWindowShowsTheMapInASquare) {
    CardWorld world(960, 540);
    const auto& map = world.openMap(0);
    EXPECT_FLOAT_EQ(map.canvasWidth, 540);
    EXPECT_FLOAT_EQ(map.canvasHeight, 540);
    EXPECT_FLOAT_EQ(map.cardWidth, 108);
}

// Drags the map by `pixels` (positive: the finger moves up, showing the cards further down)
// and lets it come to rest.
void drag(CardWorld& world, float pixels) {
    const engine::Vec2 from{270, 480 - pixels / 2};
    engine::input().pointerPress(from);
    world.runFrames(1);
    for (int step = 1; step <= 20; ++step) {
        engine::input().pointerMove({from.x, from.y + pixels * static_cast<float>(step) / 20});
        world.runFrames(1);
    }
    world.runFrames(30);  // held still: no speed left at the release
    engine::input().pointerRelease({from.x, from.y + pixels});
    world.runFrames(2);
}

TEST(CardMap, TheStoredOffsetOnlyGrowsWithEveryClickRefusedOnesIncluded) {
    CardWorld world;
    auto& map = world.openMap(196);
    const float top = map.aViewport->localPosition.y;

    drag(world, 600);
    const float deep = map.aViewport->localPosition.y - top;
    EXPECT_NEAR(deep, 600, 1);
    world.tap(cardNumbered(map, 38));  // a beaten boss: refused, but the offset is kept
    EXPECT_NEAR(world.settings().getFloat("aViewport"), deep, 0.01f);

    drag(world, -400);
    world.tap(cardNumbered(map, 18));
    EXPECT_NEAR(world.settings().getFloat("aViewport"), deep, 0.01f) << "a shallower click keeps the deeper offset";

    map.node().destroy();
    world.runFrames(1);
    const auto& reopened = world.openMap(196);
    EXPECT_NEAR(reopened.aViewport->localPosition.y, top + deep, 0.01f);
}

TEST(CardMap, ALockedCardOnlyRefuses) {
    CardWorld world;
    auto& map = world.openMap(0);
    world.tap(cardNumbered(map, 2));
    world.runFrames(30);
    EXPECT_EQ(cardNames(map).size(), 10u);
    EXPECT_FALSE(map.levelButtonObject);
    EXPECT_FALSE(world.has("CardPlayScreen"));
}

TEST(CardMap, ALevelCardSwellsAloneThenOpensItsBoard) {
    CardWorld world;
    auto& map = world.openMap(3);
    engine::Node& card = cardNumbered(map, 2);  // a done level opens again
    const engine::Vec3 onScreen = card.worldPosition();
    world.tap(card);

    EXPECT_EQ(map.levelButtonObject.get(), &card);
    EXPECT_EQ(card.parent(), &map.node()) << "moved out of the scroll content";
    EXPECT_EQ(card.worldPosition(), onScreen);
    EXPECT_TRUE(map.aViewport->children().empty());
    // It swells by half a card's width (54) a frame; the click frame already counted.
    const engine::Vec2 before = card.size;
    world.runFrames(1);
    EXPECT_EQ(card.size, (before + engine::Vec2{54, 54}));

    // 0.15 s after the click the board replaces the map.
    world.tap(card);  // takes no second click
    EXPECT_GE(world.framesUntil([] { return !Main::MainCardPlayScreen_Object; }, 9), 0);
    world.runFrames(1);
    ASSERT_TRUE(Main::CardPlayScreen_Object);
    EXPECT_EQ(Main::CardPlayScreen_Object->name, "CardPlayScreen");
    EXPECT_EQ(CardWorld::board().gameLevel, 2);
    EXPECT_EQ(world.scene.roots().size(), 1u) << "one board only";
}

TEST(CardMap, AReachedPhotoShowsInAPopupThatTheNextPressCloses) {
    CardWorld world;
    auto& map = world.openMap(6);
    world.tap(cardNumbered(map, 3));

    ASSERT_TRUE(map.popupPhotoBackground);
    const engine::Node& shade = *map.popupPhotoBackground;
    EXPECT_EQ(shade.name, "waitingAnimationBackground");
    EXPECT_EQ(shade.parent(), &map.node());
    EXPECT_EQ(shade.size, (engine::Vec2{kW, kH}));
    EXPECT_EQ(imageOf(shade).color, (engine::Color{0, 0, 0, 0.3f}));
    const engine::Node& photo = *shade.childNamed("waitingAnimationImage");
    EXPECT_EQ(imageOf(photo).spritePath(), kFirstPhoto);
    EXPECT_EQ(photo.size, (engine::Vec2{kW - 50, kH}));
    EXPECT_TRUE(imageOf(photo).preserveAspect);
    EXPECT_FALSE(map.levelButtonObject);

    // A press on the current card (7) under the popup only closes it.
    world.tap(cardNumbered(map, 7));
    EXPECT_FALSE(map.popupPhotoBackground);
    EXPECT_FALSE(map.levelButtonObject);
    EXPECT_EQ(cardNames(map).size(), 10u);
}

struct KeyCase {
    engine::Key key;
    const char* name;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PopupKeys : public ::testing::TestWithParam<KeyCase> {};

// The popup covers every button, so without a pointer a key that presses or goes back is
// the only way out of it.
TEST_P(PopupKeys, AKeyThatPressesOrGoesBackClosesThePopup) {
    CardWorld world;
    auto& map = world.openMap(6);
    world.tap(cardNumbered(map, 3));
    ASSERT_TRUE(map.popupPhotoBackground);

    engine::input().keyPress(GetParam().key);
    world.runFrames(1);
    engine::input().keyRelease(GetParam().key);
    world.runFrames(1);
    EXPECT_FALSE(map.popupPhotoBackground);
    EXPECT_FALSE(map.levelButtonObject);
    EXPECT_TRUE(Main::MainCardPlayScreen_Object);
}

INSTANTIATE_TEST_SUITE_P(Keys, PopupKeys, ::testing::Values(
    KeyCase{engine::Key::Return, "Return"}, KeyCase{engine::Key::KeypadEnter, "KeypadEnter"},
    KeyCase{engine::Key::Accept, "a controller's A"}, KeyCase{engine::Key::Escape, "Escape"}));

TEST(CardMap, TheCurrentBossOpensItsFightAndTheMapGivesWay) {
    CardWorld world;
    auto& map = world.openMap(6);
    engine::Node& boss = cardNumbered(map, 7);
    world.tap(boss);

    ASSERT_TRUE(Main::FightPlayScreen_Object);
    const auto& fight = *Main::FightPlayScreen_Object->getComponent<talune::FightPlayScreen_Script>();
    EXPECT_EQ(fight.aEnemyImage, "drawable/sc");
    EXPECT_EQ(fight.aGunButtonImage, "drawable/rockbutton");
    EXPECT_EQ(fight.killedImageAction, "drawable/dust1");
    EXPECT_EQ(fight.aStepAfterWin, 7 + 1000000);
    EXPECT_EQ(fight.aStepAfterLoss, 999484);
    EXPECT_FALSE(fight.pauseTheFight) << "started";
    EXPECT_EQ(map.levelButtonObject.get(), &boss);
    EXPECT_EQ(map.aViewport->children().size(), 1u) << "only the boss stays";

    EXPECT_GE(world.framesUntil([] { return !Main::MainCardPlayScreen_Object; }, 9), 0);
    EXPECT_TRUE(Main::FightPlayScreen_Object);
}

TEST(CardMap, HomeLeadsBackToTheStartScreen) {
    CardWorld world;
    world.openMap(0);
    world.tap(world.node("myHomeButtonObject"));
    world.runFrames(1);
    EXPECT_FALSE(Main::MainCardPlayScreen_Object);
    EXPECT_TRUE(Main::StartScreen_Object);
}

// Back presses the home button as a finger would, so once a card is chosen it is ignored
// as that press is.
TEST(CardMap, BackWhileAChosenCardSwellsIsIgnoredAsAPressOnHomeIs) {
    CardWorld world;
    auto& map = world.openMap(3);
    world.tap(cardNumbered(map, 2));
    engine::input().keyPress(engine::Key::Escape);
    world.runFrames(1);
    engine::input().keyRelease(engine::Key::Escape);
    EXPECT_GE(world.framesUntil([] { return !Main::MainCardPlayScreen_Object; }, 9), 0);
    world.runFrames(1);
    EXPECT_TRUE(Main::CardPlayScreen_Object);
    EXPECT_FALSE(Main::StartScreen_Object);
}

struct LeavingCase {
    int storedLevel;
    int card;
    const char* next;  // the one screen that follows the map
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << "card " << c.card; }

class MapLeaving : public ::testing::TestWithParam<LeavingCase> {};

// Home pressed while the chosen card swells: the map is already on its way out, and a boss's
// fight already up, so the press changes nothing and exactly one screen follows.
TEST_P(MapLeaving, HomeTakesNoPressOnceACardIsChosen) {
    const LeavingCase& c = GetParam();
    CardWorld world;
    auto& map = world.openMap(c.storedLevel);
    world.tap(cardNumbered(map, c.card));
    world.tap(world.node("myHomeButtonObject"));
    world.runFrames(20);

    EXPECT_FALSE(Main::StartScreen_Object);
    EXPECT_FALSE(Main::MainCardPlayScreen_Object);
    ASSERT_EQ(world.scene.roots().size(), 1u);
    EXPECT_EQ(world.scene.roots().front()->name, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cards, MapLeaving, ::testing::Values(
    LeavingCase{6, 7, "FightPlayScreen"},  // the current boss
    LeavingCase{3, 2, "CardPlayScreen"}));  // a done level

struct NetworkCase {
    int card;
    bool online;
    bool opens;
    const char* event;  // sent once, or nullptr
};

void PrintTo(const NetworkCase& c, std::ostream* os) {
    *os << "card " << c.card << (c.online ? " online" : " offline");
}

class MapNetwork : public ::testing::TestWithParam<NetworkCase> {};

// Levels up to 10 open offline; a later one needs the network. Each event goes out once:
// "network_reachable" the first time a later level is clicked offline, and
// "network_not_reachable" the first time one is clicked online.
TEST_P(MapNetwork, LaterLevelsNeedTheNetwork) {
    const NetworkCase& c = GetParam();
    CardWorld world;
    world.device().reachable = c.online;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        auto& map = world.openMap(196);
        world.tap(cardNumbered(map, c.card));
        world.runFrames(12);
        EXPECT_EQ(world.has("CardPlayScreen"), c.opens);
        if (!c.opens) {
            ASSERT_TRUE(map.popupPhotoBackground);
            EXPECT_EQ(imageOf(*map.popupPhotoBackground->childNamed("waitingAnimationImage")).spritePath(),
                      "shapes/no_internet_connection");
        }
        for (const char* event : {"network_reachable", "network_not_reachable"}) {
            const bool expected = c.event && std::string(c.event) == event;
            EXPECT_EQ(world.eventCount(event), expected ? 1 : 0) << event;
            EXPECT_EQ(world.settings().getInt(event), expected ? 1 : 0) << event;
        }
        for (const auto& screen : world.scene.roots()) screen->destroy();
        world.runFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, MapNetwork, ::testing::Values(
    NetworkCase{10, false, true, nullptr}, NetworkCase{10, true, true, nullptr},
    NetworkCase{11, false, false, "network_reachable"}, NetworkCase{11, true, true, "network_not_reachable"}));

} // namespace
} // namespace card_test
