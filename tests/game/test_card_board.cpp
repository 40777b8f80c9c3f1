// The memory card board: its size by level and screen shape, the deal of pairs, the turn of
// a card frame by frame, the pair check, the clicks it ignores, the win that stores the
// progress only upwards, its adverts and milestone events, and the title.
#include <algorithm>
#include <ostream>
#include <set>

#include "game/cardsScripts/CardBoardRules.h"
#include "test_card_support.h"

namespace card_test {
namespace {

// Opens memory boards in a simulated CardWorld and compares what follows with worked-out numbers.
// A typical test opens a board at a level, taps cards, steps the world frame by frame and reads
// the result from the board script, the stored settings, the adverts and the event counts. Window
// size, language, dpi and earlier progress are set before the board opens. As the deal is random,
// the pair tests find their cards through cardsByFace and not by position. Waits are counted in
// frames, 60 to a second, and a tap already runs the frame of the click.
struct ShapeCase {
    int level;
    int width, height;  // of the window
    int cards, perRow;
    const char* cover;
    float lift = 0;     // of every row, clear of the home button
};

// GoogleTest finds this overload by the argument's type, so it must stay in the namespace of
// ShapeCase. A failed case is then named in words and not as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << "level " << c.level << " on " << c.width << "x" << c.height;
}

// The edges of a node, taken from its centre and size. They are in the parent's coordinates, so
// two boxes can only be compared when their nodes are placed in the same space.
struct Box {
    float left, right, bottom, top;
    explicit Box(const engine::Node& node)
        : left(node.localPosition.x - node.size.x / 2), right(node.localPosition.x + node.size.x / 2),
          bottom(node.localPosition.y - node.size.y / 2), top(node.localPosition.y + node.size.y / 2) {}
    // The comparisons are strict, so boxes that merely touch do not overlap. A board lifted by
    // just the missing distance has its lowest row ending level with the top of the home button,
    // and that must pass.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

class BoardShapes : public ::testing::TestWithParam<ShapeCase> {};

// Cards fill the rows from the left, each 1.5 times as high as wide, and the whole board
// lies on the screen (a landscape window's square), under the title and clear of the home
// button, so that no tap meant for a card leaves the board.
TEST_P(BoardShapes, LevelAndScreenShapeGiveTheBoard) {
    const ShapeCase& c = GetParam();
    CardWorld world(c.width, c.height);
    const auto& board = world.openBoard(c.level);
    EXPECT_EQ(board.cardCount, c.cards);
    EXPECT_EQ(board.cardPerRow, c.perRow);
    EXPECT_EQ(board.card_imgCoverName, c.cover);
    // Fatal on a mismatch, because the loop below indexes this array up to the expected count.
    ASSERT_EQ(board.cardsObjectsArray.size(), static_cast<std::size_t>(c.cards));

    // The shorter side of the window is the board's width: 540 both for 540 x 960 and for 960 x
    // 540. In the landscape cases the height equals it, which makes the square.
    const float w = static_cast<float>(std::min(c.width, c.height)), h = static_cast<float>(c.height);
    EXPECT_EQ(board.canvasWidth, w);
    // Each card gives up half a percent of the board's width. With four to a row on 540 that is
    // 135 - 2.7 = 132.3, and the width given up leaves room for the left margin of 1.25 percent.
    const float cardWidth = w / static_cast<float>(c.perRow) - w * 0.005f;
    const Box home(world.node("myHomeButtonObject"));
    const engine::Node& title = *board.node().childNamed("myText");
    // Measured from the line of text and not from the title's node, which is taller. On 540 x 960
    // at level 1 the node reaches down to 245.4, while the top row begins at 251.9, so the node's
    // own edge would fail although the letters are clear.
    const float titleTextBottom = title.localPosition.y - static_cast<float>(title.getComponent<engine::ui::Text>()->fontSize) / 2;
    for (int k = 0; k < c.cards; ++k) {
        const engine::Node& card = *board.cardsObjectsArray[static_cast<std::size_t>(k)];
        SCOPED_TRACE(card.name);
        EXPECT_EQ(card.name, "card" + std::to_string(k));
        EXPECT_FLOAT_EQ(card.size.x, cardWidth);
        EXPECT_FLOAT_EQ(card.size.y, cardWidth * 1.5f);
        EXPECT_EQ(imageOf(card).spritePath(), std::string("drawable/") + c.cover);
        // The division is on integers, before the cast, so it gives whole rows. Card 5 with four
        // to a row is in row 1, column 1. A last row may be short, as with 20 cards at seven to a
        // row.
        const float row = static_cast<float>(k / c.perRow), column = static_cast<float>(k % c.perRow);
        // Positions count from the middle of the board, hence the half width taken off. The first
        // card of the 540 wide, four to a row board is at 6.75 + 66.15 - 270 = -197.1.
        EXPECT_NEAR(card.localPosition.x, w * 0.0125f + cardWidth * (column + 0.5f) - w / 2, 1e-3);
        // The first row's centre is a card's height / 1.3 above the middle, 152.65 for a height of
        // 198.45, and each further row is one full height lower. The tolerance is wider than for x
        // because the lift in the table is rounded: 431.325 - 416 is 15.325.
        EXPECT_NEAR(card.localPosition.y, cardWidth * 1.5f / 1.3f - cardWidth * 1.5f * row + c.lift, 1e-2);
        const Box box(card);
        EXPECT_GE(box.left, -w / 2);
        EXPECT_LE(box.right, w / 2);
        EXPECT_GE(box.bottom, -h / 2);
        EXPECT_LE(box.top, titleTextBottom);
        EXPECT_FALSE(box.overlaps(home));
    }
}

// Levels 9 and 10, and 39 and 40, stand on both sides of a change in the number of cards. The same
// level is repeated on several shapes because the count depends on both: level 10 has 12 cards on
// a tall screen and 18 on a less tall one.
INSTANTIATE_TEST_SUITE_P(Levels, BoardShapes, ::testing::Values(
    ShapeCase{1, kTallWidth, kTallHeight, 8, 4, "cover7"},
    ShapeCase{1, kLessTallWidth, kLessTallHeight, 10, 5, "cover7"},
    ShapeCase{1, 400, 700, 10, 5, "cover7"},  // exactly 1.75 is not tall
    ShapeCase{2, kTallWidth, kTallHeight, 8, 4, "cover1"},
    ShapeCase{5, kTallWidth, kTallHeight, 10, 5, "cover3"},
    ShapeCase{9, kTallWidth, kTallHeight, 10, 5, "cover7"},
    ShapeCase{9, kLessTallWidth, kLessTallHeight, 10, 5, "cover7"},
    ShapeCase{10, kTallWidth, kTallHeight, 12, 4, "cover1"},
    ShapeCase{10, kLessTallWidth, kLessTallHeight, 18, 6, "cover1"},
    ShapeCase{39, kLessTallWidth, kLessTallHeight, 18, 6, "cover8"},
    // Four rows of five reach 431.3 below the middle of a 16:9 layer, and its home button
    // 416: lifted by the difference. A taller phone needs no lift.
    ShapeCase{40, kTallWidth, kTallHeight, 20, 5, "cover9", 15.33f},
    ShapeCase{40, 540, 1170, 20, 5, "cover9"},
    ShapeCase{40, kLessTallWidth, kLessTallHeight, 28, 7, "cover9"},
    ShapeCase{40, 768, 1024, 28, 7, "cover9"},  // a 4:3 tablet
    ShapeCase{400, kLessTallWidth, kLessTallHeight, 28, 7, "cover9"},
    // A landscape window plays on a square: three rows of seven for the later levels.
    ShapeCase{1, 960, 540, 10, 5, "cover7"},
    ShapeCase{10, 960, 540, 18, 6, "cover1"},
    ShapeCase{40, 960, 540, 20, 7, "cover9"},
    ShapeCase{40, 1000, 800, 20, 7, "cover9"}));

TEST(CardBoard, EachCardHasAFrameAndTheTitleStandsAboveThem) {
    CardWorld world;
    // Set before the board is built. The frame's multiplier expected below follows from it: 96 /
    // 192 * 40 = 20.
    world.device().dpi = 192;
    const auto& board = world.openBoard(1);
    const engine::Node& first = *board.cardsObjectsArray[0];
    const engine::Node& frame = *cardOf(first).borderCardObject;
    // As a child at offset zero with the card's own size, the frame lies exactly over the card and
    // moves with it.
    EXPECT_EQ(frame.parent(), &first);
    EXPECT_EQ(frame.size, first.size);
    EXPECT_EQ(frame.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(imageOf(frame).spritePath(), "shapes/white4-border-card");
    EXPECT_EQ(imageOf(frame).type, engine::ui::ImageType::Sliced);
    EXPECT_FLOAT_EQ(imageOf(frame).pixelsPerUnitMultiplier, 96.0f / 192 * 40);

    // 540 x 960: cards 132.3 wide and 198.45 high.
    const engine::Node& title = *board.node().childNamed("myText");
    EXPECT_NEAR(title.size.x, 540, 1e-3);
    // The title's node is half the screen less one card's height, 281.55, and its centre is a
    // third of that below the top edge, at 386.15.
    EXPECT_NEAR(title.size.y, 480 - 198.45, 1e-3);
    EXPECT_NEAR(title.localPosition.y, 480 - (480 - 198.45) / 3, 1e-3);
    const auto& text = *title.getComponent<engine::ui::Text>();
    EXPECT_EQ(text.text, "LEVEL : ((1)) ");
    EXPECT_EQ(text.fontSize, static_cast<int>(540 / 12 * Main::aFontSize));
    EXPECT_EQ(text.alignment, engine::ui::TextAlignment::MiddleCenter);
    ASSERT_NE(board.node().childNamed("aControlPanel"), nullptr);
    EXPECT_NE(board.node().childNamed("myHomeButtonObject"), nullptr);
}

class BoardTitle : public ::testing::TestWithParam<const char*> {};

// Arabic and Persian read from the right: the level comes before the label.
TEST_P(BoardTitle, ReadsFromTheRightInArabicScript) {
    CardWorld world;
    // The language comes first, since both the label looked up next and the title built by
    // openBoard depend on it.
    Main::setGameLangauge(GetParam());
    const std::string label = Main::getLangLabel("LEVEL");
    const auto& board = world.openBoard(12);
    EXPECT_EQ(board.node().childNamed("myText")->getComponent<engine::ui::Text>()->text, " ((12)) : " + label);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardTitle, ::testing::Values("arabic", "persian"));

// card0 to card45 would be 46 names; card33 is left out. Up to index 32 the index and the number
// agree, and from index 33 on the number is one higher, so the last index, 44, holds card45.
TEST(CardDeal, FacesAreTheFortyFiveWithoutThirtyThree) {
    const auto faces = talune::faceNames();
    ASSERT_EQ(faces.size(), 45u);
    EXPECT_EQ(faces.front(), "card0");
    EXPECT_EQ(faces[32], "card32");
    EXPECT_EQ(faces[33], "card34");
    EXPECT_EQ(faces.back(), "card45");
}

class BoardDeal : public ::testing::TestWithParam<int> {};

// Every face on the board lies on exactly two cards, and the boards differ from deal to deal.
TEST_P(BoardDeal, EveryFaceLiesOnExactlyTwoCards) {
    const int count = GetParam();
    const auto all = talune::faceNames();
    // Holds whole boards in order, so the same faces in other places count as a different board.
    std::set<std::vector<std::string>> boards;
    for (int deal = 0; deal < 20; ++deal) {
        const auto board = talune::dealBoard(count);
        ASSERT_EQ(board.size(), static_cast<std::size_t>(count));
        std::map<std::string, int> times;
        for (const auto& face : board) ++times[face];
        EXPECT_EQ(times.size(), static_cast<std::size_t>(count / 2));
        for (const auto& [face, n] : times) {
            EXPECT_EQ(n, 2) << face;
            EXPECT_NE(std::find(all.begin(), all.end(), face), all.end()) << face;
        }
        boards.insert(board);
    }
    // Leaves room for a few chance repeats among the 20 deals, while a deal that always came out
    // the same would give a size of 1.
    EXPECT_GT(boards.size(), 15u);
}

// 36 is more than the largest board in BoardShapes, 28, and needs 18 different faces out of the
// 45.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardDeal, ::testing::Values(8, 10, 12, 18, 20, 28, 36));

// Two cards of different faces on the board, and a third of yet another face.
struct Mismatch {
    engine::Node* first;
    engine::Node* second;
    engine::Node* third;
};

// Takes one card from each of the first three faces; the increments step on after reading. The
// board must hold at least three faces: level 1, with eight cards or more, has four.
Mismatch differentFaces(const CardPlayScreen_Script& board) {
    const auto faces = cardsByFace(board);
    auto face = faces.begin();
    Mismatch m{};
    m.first = face++->second[0];
    m.second = face++->second[0];
    m.third = face->second[0];
    return m;
}

// True from the click until the card is back at full width. The tests wait on it because a turning
// card takes no click.
bool turning(const engine::Node& card) { return cardOf(card).cardBusy; }

TEST(CardTurn, NarrowsSwapsAndWidensBackFrameByFrame) {
    CardWorld world;
    const auto& board = world.openBoard(1);
    engine::Node& card = *board.cardsObjectsArray[0];
    const std::string face = "drawable/" + cardOf(card).card_image_name;
    world.tap(card);  // the turn starts in the frame of the click

    // 132.3 wide: steps of int(132.3 / 5) = 26.
    const std::vector<float> widths = {106.3f, 80.3f, 54.3f, 28.3f, 2.3f, -23.7f,
                                       2.3f,   28.3f, 54.3f, 80.3f, 106.3f, 132.3f};
    for (std::size_t frame = 0; frame < widths.size(); ++frame) {
        // The first width is checked without a step, because the tap has already run that frame.
        // Another step here would shift the whole table by one.
        if (frame > 0) world.runFrames(1);
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_NEAR(card.size.x, widths[frame], 1e-3);
        EXPECT_NEAR(card.size.y, 198.45f, 1e-3);
        EXPECT_EQ(cardOf(card).borderCardObject->size, card.size);
        // The sixth step takes the width below zero, 132.3 - 6 * 26 = -23.7, and the cover is
        // still shown then. Picture and status change together in the next frame, as the card
        // begins to widen.
        EXPECT_EQ(imageOf(card).spritePath(), frame < 6 ? "drawable/cover7" : face);
        EXPECT_EQ(cardOf(card).card_realy_status, frame < 6 ? "close" : "open");
        // Busy for eleven frames and free in the twelfth, the one that reaches full width.
        EXPECT_EQ(turning(card), frame + 1 < widths.size());
    }
    // Compared exactly, where the loop allows 1e-3: twelve float steps of 26 could leave a small
    // remainder that would carry over into the next turn.
    EXPECT_EQ(card.size.x, cardOf(card).card_width) << "back at exactly its width";
    world.runFrames(30);
    EXPECT_EQ(card.size.x, cardOf(card).card_width);
    EXPECT_EQ(cardOf(card).card_realy_status, "open");
}

TEST(CardClicks, TheChosenCardATurningOneAndAnOpenOneTakeNoClick) {
    CardWorld world;
    auto& board = world.openBoard(1);
    const Mismatch m = differentFaces(board);
    world.tap(*m.first);
    world.tap(*m.first);  // the chosen first card
    EXPECT_EQ(board.firstCardName, m.first->name);
    EXPECT_TRUE(cardOf(*m.first).cardSync.empty()) << "no pair of a card with itself";

    world.tap(*m.second);
    // Makes sure that the next tap really meets a turning card; otherwise the check after it would
    // prove nothing.
    ASSERT_TRUE(turning(*m.second));
    world.tap(*m.second);  // turning
    // The pair was already settled by the click on the second card, which emptied firstCardName.
    // Had the repeated tap counted, this card's name would stand there.
    EXPECT_TRUE(board.firstCardName.empty()) << "a turning card does not begin a new pair";

    ASSERT_GE(world.framesUntil([&] { return !turning(*m.second); }, 60), 0);
    // The mismatch waits 24 frames before turning back, so the first card is still open here and
    // at rest. Only its open state can refuse this tap.
    world.tap(*m.first);  // open, waiting to turn back
    EXPECT_TRUE(board.firstCardName.empty());
    EXPECT_FALSE(turning(*m.first));
    EXPECT_EQ(board.correctCard, 0);
}

TEST(CardClicks, AMatchedPairStaysOpenAndTakesNoMoreClicks) {
    CardWorld world;
    auto& board = world.openBoard(1);
    const auto pair = cardsByFace(board).begin()->second;
    world.tap(*pair[0]);
    world.tap(*pair[1]);
    // The match is counted in the click itself, while the second card is still turning, and it
    // counts cards and not pairs.
    EXPECT_EQ(board.correctCard, 2);
    EXPECT_TRUE(board.firstCardName.empty());
    // The second card remembers its partner by name until its turn is over; the name is gone again
    // below.
    EXPECT_EQ(cardOf(*pair[1]).cardSync, pair[0]->name);
    ASSERT_GE(world.framesUntil([&] { return !turning(*pair[1]); }, 60), 0);
    EXPECT_EQ(cardOf(*pair[1]).card_realy_status, "win");
    EXPECT_EQ(cardOf(*pair[0]).card_realy_status, "open") << "only the second card becomes win";
    EXPECT_TRUE(cardOf(*pair[1]).cardSync.empty());

    // One card is "win" and the other only "open", so both states are tried. The 60 frames outlast
    // any turn or turn back that a tap might have started.
    for (engine::Node* card : pair) world.tap(*card);
    world.runFrames(60);
    EXPECT_TRUE(board.firstCardName.empty());
    EXPECT_FALSE(turning(*pair[0]) || turning(*pair[1]));
    EXPECT_EQ(board.correctCard, 2);
}

TEST(CardClicks, AMismatchTurnsBackAFifthOfASecondAfterTheSecondCardIsOpen) {
    CardWorld world;
    auto& board = world.openBoard(1);
    const Mismatch m = differentFaces(board);
    world.tap(*m.first);
    world.tap(*m.second);
    EXPECT_EQ(board.correctCard, 0);
    ASSERT_GE(world.framesUntil([&] { return !turning(*m.second); }, 60), 0);
    EXPECT_EQ(cardOf(*m.second).card_realy_status, "open");

    // 0.4 s after the second card is open, both turn back to their covers.
    EXPECT_EQ(world.framesUntil([&] { return turning(*m.first) && turning(*m.second); }, 60), 24);
    ASSERT_GE(world.framesUntil([&] { return !turning(*m.first) && !turning(*m.second); }, 60), 0);
    for (engine::Node* card : {m.first, m.second}) {
        EXPECT_EQ(cardOf(*card).card_realy_status, "close") << card->name;
        EXPECT_EQ(imageOf(*card).spritePath(), "drawable/cover7") << card->name;
        EXPECT_TRUE(cardOf(*card).cardSync.empty()) << card->name;
    }

    world.tap(*m.second);  // can be chosen again
    EXPECT_TRUE(turning(*m.second));
    EXPECT_EQ(board.firstCardName, m.second->name);
}

TEST(CardClicks, AThirdCardWhileAMismatchWaitsStartsANewPair) {
    CardWorld world;
    auto& board = world.openBoard(1);
    const Mismatch m = differentFaces(board);
    world.tap(*m.first);
    world.tap(*m.second);
    ASSERT_GE(world.framesUntil([&] { return !turning(*m.second); }, 60), 0);
    world.tap(*m.third);
    EXPECT_EQ(board.firstCardName, m.third->name);
    EXPECT_TRUE(turning(*m.third));
    // Long enough for the rest of the 24 frame wait and a 12 frame turn. The third card has no
    // partner yet, so the mismatch must not take it along.
    world.runFrames(60);
    EXPECT_EQ(cardOf(*m.first).card_realy_status, "close");
    EXPECT_EQ(cardOf(*m.second).card_realy_status, "close");
    EXPECT_EQ(cardOf(*m.third).card_realy_status, "open") << "the new pair waits for its second card";
}

// storedAfter is the greater of the level won and the progress before: level 3 over 2 gives 3,
// while level 2 over 5 leaves 5.
struct WinCase {
    int level;
    int storedBefore;
    int storedAfter;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << "level " << c.level << " with " << c.storedBefore; }

class BoardWin : public ::testing::TestWithParam<WinCase> {};

// The win is stored 0.2 s after the last pair's click, the map comes back 0.4 s later; an
// older level replayed leaves the progress where it is.
TEST_P(BoardWin, StoresTheProgressOnlyUpwardsAndReturnsToTheMap) {
    const WinCase& c = GetParam();
    CardWorld world;
    world.settings().setInt("gameLevel", c.storedBefore);
    const auto& board = world.openBoard(c.level);
    solveBoard(world, board);
    // The store takes 12 frames and the map another 24, 36 in all. The checks afterwards read Main
    // and the settings, as the screen behind the board reference is gone by then.
    world.runFrames(40);
    EXPECT_FALSE(Main::CardPlayScreen_Object);
    ASSERT_TRUE(Main::MainCardPlayScreen_Object);
    EXPECT_EQ(world.settings().getInt("gameLevel"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardWin, ::testing::Values(
    WinCase{1, 0, 1}, WinCase{3, 2, 3}, WinCase{2, 5, 5}, WinCase{4, 4, 4}));

TEST(BoardWin, TheLastPairWinsAfterAFifthOfASecond) {
    CardWorld world;
    world.settings().setInt("gameLevel", 0);
    auto& board = world.openBoard(1);
    const auto faces = cardsByFace(board);
    // Stops before the last face, leaving exactly one pair. Pairs can be tapped without a pause
    // because a match empties firstCardName at once, even while its cards turn.
    for (auto face = faces.begin(); std::next(face) != faces.end(); ++face) {
        world.tap(*face->second[0]);
        world.tap(*face->second[1]);
    }
    // Five times the 12 frames that a win needs, so a win that came too early would have been
    // stored by now.
    world.runFrames(60);
    EXPECT_EQ(world.settings().getInt("gameLevel"), 0) << "not won before the last pair";
    world.tap(*faces.rbegin()->second[0]);
    world.tap(*faces.rbegin()->second[1]);  // the click frame
    EXPECT_EQ(world.framesUntil([&] { return world.settings().getInt("gameLevel") == 1; }, 60), 12);
    EXPECT_EQ(world.framesUntil([] { return !Main::CardPlayScreen_Object; }, 60), 24);
}

// 28 cards on a less tall screen: every card has its partner, so the level can be won.
TEST(BoardWin, ALevelAboveFortyOnALessTallScreenCanBeWon) {
    CardWorld world(kLessTallWidth, kLessTallHeight);
    world.settings().setInt("gameLevel", 40);
    const auto& board = world.openBoard(41);
    // Guards the premise: if the layout changed to fewer cards, the test would no longer cover the
    // 14 faces it is meant for.
    ASSERT_EQ(board.cardCount, 28);
    solveBoard(world, board);
    world.runFrames(40);
    EXPECT_EQ(world.settings().getInt("gameLevel"), 41);
    EXPECT_TRUE(Main::MainCardPlayScreen_Object);
}

TEST(CardBoard, HomeLeadsBackToTheMapWithoutStoringAnything) {
    CardWorld world;
    world.settings().setInt("gameLevel", 3);
    auto& board = world.openBoard(4);
    const auto pair = cardsByFace(board).begin()->second;
    world.tap(*pair[0]);
    world.tap(*pair[1]);
    // One pair is matched but the board is not finished, so level 4 must leave the stored 3 alone.
    world.tap(world.node("myHomeButtonObject"));
    world.runFrames(1);
    EXPECT_FALSE(Main::CardPlayScreen_Object);
    ASSERT_TRUE(Main::MainCardPlayScreen_Object);
    EXPECT_EQ(world.settings().getInt("gameLevel"), 3);
}

// loads is about the opening of the board and showsOnWin about the finished one. Levels 3 and 4
// tell them apart: an advert is loaded but not shown.
struct AdvertCase {
    int level;
    bool loads;
    bool showsOnWin;
};

void PrintTo(const AdvertCase& c, std::ostream* os) { *os << "level " << c.level; }

class BoardAdverts : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(BoardAdverts, PreparedFromLevelThreeShownFromLevelFive) {
    const AdvertCase& c = GetParam();
    CardWorld world;
    const auto& board = world.openBoard(c.level);
    EXPECT_EQ(world.adverts().loadedUnits, c.loads ? std::vector<std::string>{"unit-card-a"}
                                                   : std::vector<std::string>{});
    solveBoard(world, board);
    // Past the win at 12 frames but before the map returns at 36, so what is counted belongs to
    // the board.
    world.runFrames(20);
    // With no advert loaded the list is empty and must not be indexed.
    const int shows = world.adverts().adverts.empty() ? 0 : world.adverts().adverts[0]->shows;
    EXPECT_EQ(shows, c.showsOnWin ? 1 : 0);
    EXPECT_EQ(world.eventCount("cardMode_ads_show"), c.showsOnWin ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardAdverts, ::testing::Values(
    AdvertCase{2, false, false}, AdvertCase{3, true, false}, AdvertCase{4, true, false}, AdvertCase{5, true, true},
    AdvertCase{12, true, true}));

struct MilestoneCase {
    int level;
    bool reported;
};

void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << "level " << c.level; }

class BoardMilestones : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(BoardMilestones, TheFirstOpeningOfAMilestoneLevelIsReportedOnce) {
    const MilestoneCase& c = GetParam();
    CardWorld world;
    const std::string event = "card_" + std::to_string(c.level);
    // Both openings share one world and so one set of settings. The value stored under the event's
    // name at the first keeps the second from reporting again, though the level was never won.
    for (int opening = 0; opening < 2; ++opening) {
        world.openBoard(c.level).node().destroy();
        world.runFrames(1);
    }
    EXPECT_EQ(world.eventCount(event), c.reported ? 1 : 0);
    EXPECT_EQ(world.settings().getInt(event), c.reported ? 1 : 0);
}

// The reported levels thin out as they rise: 10 and 20 count but 15 does not, 100 and 200 but not
// 110, 1000 and 2000 but not 1500.
INSTANTIATE_TEST_SUITE_P(Levels, BoardMilestones, ::testing::Values(
    MilestoneCase{1, true}, MilestoneCase{5, true}, MilestoneCase{6, false}, MilestoneCase{7, false},
    MilestoneCase{10, true}, MilestoneCase{15, false}, MilestoneCase{20, true}, MilestoneCase{100, true},
    MilestoneCase{110, false}, MilestoneCase{200, true}, MilestoneCase{1000, true}, MilestoneCase{1500, false},
    MilestoneCase{2000, true}));

} // namespace
} // namespace card_test
