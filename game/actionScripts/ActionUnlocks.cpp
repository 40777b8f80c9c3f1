/*
 * Looks up a card's index in a fixed table; the pointer leads into that static table, so it
 * outlives the call.
 */
#include "game/actionScripts/ActionUnlocks.h"

#include <map>

namespace talune {

const std::string* weaponCardAt(int index) {
    static const std::map<int, std::string> weapons = {
        {2, "books"}, {6, "magnet"}, {15, "speed"}, {27, "recovery"},
        {36, "knifes"}, {47, "weaponSpeed"}, {55, "shields"}, {67, "screaming"},
    };
    const auto found = weapons.find(index);
    return found == weapons.end() ? nullptr : &found->second;
}

} // namespace talune
