#include "game/cardsScripts/CardBoardRules.h"

#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace talune {
namespace {

constexpr int kFaceCount = 45;
constexpr int kMissingFace = 33;
constexpr int kPairsDealt = 18;

// For every place in turn, a swap with a place picked at random among all of them.
void shuffle(std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) std::swap(names[i], names[engine::randomRange(0, count)]);
}

} // namespace

// Levels 40 and up on a less tall screen lay out 7 cards a row. 28 cards make four full rows
// of cards 1.5 times as high as wide, about W / 7 wide: the last row's lower edge lies 0.565 W
// below the middle of the layer, so every layer at least 1.13 times as tall as wide shows the
// whole board (every portrait phone and tablet). Five rows would need 1.55 and cut the board
// on 4:3 and 3:2 screens. The square layer of a landscape window cuts only the lower edge of
// the last row, with every card's middle still on screen.
BoardShape boardShapeFor(int level, bool tallScreen) {
    if (level <= 4) return tallScreen ? BoardShape{8, 4} : BoardShape{10, 5};
    if (level <= 9) return {10, 5};
    if (level <= 39) return tallScreen ? BoardShape{12, 4} : BoardShape{18, 6};
    return tallScreen ? BoardShape{20, 5} : BoardShape{28, 7};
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
