#pragma once
#include <string>

namespace talune {

// What the card level map shows besides its numbered level cards. Indexes count the cards
// from 0; the player sees index + 1 on a card and in its node name.
enum class SpecialCardKind { Photo, Boss };

struct SpecialCard {
    SpecialCardKind kind;
    std::string sprite;   // the card's picture: the photo itself, or the boss
    std::string imgPath;  // what the card holds: the photo's path, or the boss's fight record
};

// The photo or boss card at an index, or nullptr for a level card. No special index ends
// in 9, so the map's end marker (its last card) is never one of them.
const SpecialCard* specialCardAt(int index);

// Cards on the map for a progress of `gameLevel` completed levels: a multiple of ten, with
// at least two cards after the current one.
int mapCardCount(int gameLevel);

} // namespace talune
