#include "game/cardsScripts/CardBoardRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"
#include "game/mainScripts/ControlPanel_Script.h"

namespace talune {
namespace {

constexpr int kFaceCount = 45;
constexpr int kMissingFace = 33;
constexpr int kPairsDealt = 18;
// Above this height over width a screen has room for more rows than columns.
constexpr float kTallScreenRatio = 1.75f;
constexpr float kCardGap = 0.005f;     // of the layer's width, taken off every card
constexpr float kLeftMargin = 0.0125f;  // of the layer's width
constexpr float kCardHeightShare = 1.5f;  // of the card's width

// For every place in turn, a swap with a place picked at random among all of them.
void shuffle(std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) std::swap(names[i], names[engine::randomRange(0, count)]);
}

} // namespace

BoardGrid boardGridFor(const BoardShape& shape, float layerWidth, float layerHeight) {
    BoardGrid grid;
    grid.cardPerRow = shape.cardPerRow;
    grid.layerWidth = layerWidth;
    grid.cardWidth = layerWidth / static_cast<float>(shape.cardPerRow) - layerWidth * kCardGap;
    grid.cardHeight = grid.cardWidth * kCardHeightShare;
    const int rows = (shape.cardCount + shape.cardPerRow - 1) / shape.cardPerRow;
    const float lowestEdge = grid.centreOf((rows - 1) * shape.cardPerRow).y - grid.cardHeight / 2;
    const float homeCornerTop = layerHeight / ControlPanel_Script::kCornerButtonsPerHeight - layerHeight / 2;
    grid.lift = std::max(0.0f, homeCornerTop - lowestEdge);
    return grid;
}

engine::Vec2 BoardGrid::centreOf(int index) const {
    const auto column = static_cast<float>(index % cardPerRow), row = static_cast<float>(index / cardPerRow);
    return {layerWidth * kLeftMargin + cardWidth * 0.5f + cardWidth * column - layerWidth * 0.5f,
            cardHeight / 1.3f - cardHeight * row + lift};
}

// Levels 40 and up on a less tall screen lay out 7 cards a row: 28 cards, four full rows,
// where those rows clear the home button's corner (layers at least about 1.3 times as tall
// as wide: every portrait phone and tablet), and 20 cards, three rows, on the square layer of
// a landscape window, where a fourth row would run off the bottom and under the home button
// (five rows would fit neither 4:3 nor 3:2 screens).
BoardShape boardShapeFor(int level, float heightOverWidth) {
    const bool tallScreen = heightOverWidth > kTallScreenRatio;
    if (level <= 4) return tallScreen ? BoardShape{8, 4} : BoardShape{10, 5};
    if (level <= 9) return {10, 5};
    if (level <= 39) return tallScreen ? BoardShape{12, 4} : BoardShape{18, 6};
    if (tallScreen) return {20, 5};
    const BoardShape fourRows{28, 7};
    return boardGridFor(fourRows, 1, heightOverWidth).lift > 0 ? BoardShape{20, 7} : fourRows;
}

std::vector<std::string> faceNames() {
    std::vector<std::string> names;
    for (int n = 0; n <= kFaceCount; ++n)
        if (n != kMissingFace) names.push_back("card" + std::to_string(n));
    return names;
}

std::vector<std::string> dealBoard(int cardCount) {
    std::vector<std::string> faces = faceNames();
    shuffle(faces);
    std::vector<std::string> pairs;
    for (int i = 0; i < kPairsDealt; ++i) {
        pairs.push_back(faces[i]);
        pairs.push_back(faces[i]);
    }
    pairs.resize(static_cast<std::size_t>(cardCount));
    shuffle(pairs);
    return pairs;
}

std::string coverNameFor(int level) {
    static const std::array<const char*, 8> covers = {"cover7", "cover1", "cover6", "cover5",
                                                      "cover3", "cover2", "cover8", "cover9"};
    const int count = static_cast<int>(covers.size());
    return covers[static_cast<std::size_t>(((level - 1) % count + count) % count)];
}

bool isMilestoneLevel(int level) {
    const int step = level <= 5 ? 1 : level <= 10 ? 5 : level <= 100 ? 10 : level <= 1000 ? 100 : 1000;
    return level % step == 0;
}

} // namespace talune
