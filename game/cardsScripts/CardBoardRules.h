#pragma once
#include <string>
#include <vector>

namespace talune {

// The rules that make one level of the memory card board what it is.

struct BoardShape {
    int cardCount;
    int cardPerRow;
    friend bool operator==(const BoardShape&, const BoardShape&) = default;
};

// Cards and cards per row for level `level` (1 or more). A tall screen (height over width
// above 1.75) has room for fewer cards across and more rows down.
BoardShape boardShapeFor(int level, bool tallScreen);

// The 45 faces, "card0" to "card45" without "card33", in ascending order.
std::vector<std::string> faceNames();

// The faces of a board of `cardCount` cards (even, at most 36) in their places: as many
// different faces as pairs, picked at random, each on two cards, shuffled over the board.
std::vector<std::string> dealBoard(int cardCount);

// The picture on the back of every card of a level; the eight covers take turns.
std::string coverNameFor(int level);

// Whether opening the level is a milestone worth reporting: every level up to 5, then every
// 5th up to 10, every 10th up to 100, every 100th up to 1000 and every 1000th beyond.
bool isMilestoneLevel(int level);

} // namespace talune
