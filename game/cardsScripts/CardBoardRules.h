#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace talune {

// The rules that make one level of the memory card board what it is.

struct BoardShape {
    int cardCount;
    int cardPerRow;
    friend bool operator==(const BoardShape&, const BoardShape&) = default;
};

// Cards and cards per row for level `level` (1 or more) on a layer `heightOverWidth` times
// as tall as wide. A tall screen (above 1.75) has room for fewer cards across and more rows
// down.
BoardShape boardShapeFor(int level, float heightOverWidth);

// Where the cards of a board lie on its layer (centre (0, 0), y up): each a little narrower
// than its column and 1.5 times as high as wide, in rows from a little above the middle down.
// Where the last row would reach into the home button's corner, at the bottom, every row is
// lifted just clear of it, so that a tap on a card never leaves the board.
struct BoardGrid {
    int cardPerRow = 1;
    float layerWidth = 0;
    float cardWidth = 0, cardHeight = 0;
    float lift = 0;  // added to the height of every row

    engine::Vec2 centreOf(int index) const;
};

BoardGrid boardGridFor(const BoardShape& shape, float layerWidth, float layerHeight);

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
