#pragma once
#include <string>

namespace talune {

// The mark stored under "actionGame_" + item key once the player has reached the item's card
// on the action level map. The level-up view offers an item only when it finds exactly this
// value there, so a stray or older value unlocks nothing.
inline constexpr int kActionUnlockMark = 47810263;

inline std::string actionUnlockKey(const std::string& itemKey) { return "actionGame_" + itemKey; }

// The weapon on the action map's card at an index (counted from 0), or nullptr for a level
// card. No weapon index ends in 9, so the map's end marker is never one of them.
const std::string* weaponCardAt(int index);

} // namespace talune
