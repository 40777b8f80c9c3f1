/*
 * Holds the fixed table of photo and boss cards and works out how long the map must be for a given
 * progress. The table is looked up by card index from 0, so the entry at 6 is the card the player
 * sees as 7.
 */
#include "game/cardsScripts/CardMapCards.h"

#include <map>

namespace talune {
namespace {

SpecialCard photo(const std::string& path) { return {SpecialCardKind::Photo, path, path}; }
// The record is stored unparsed and must keep the field order that parseCardFightRecord reads.
SpecialCard boss(const std::string& sprite, const std::string& record) {
    return {SpecialCardKind::Boss, sprite, record};
}

const std::map<int, SpecialCard>& specialCards() {
    // Built once, on the first call, and never changed, so the pointers handed out by
    // specialCardAt stay valid between calls.
    static const std::map<int, SpecialCard> cards = {
        {2, photo("drawable/cardsgame/cardsgame_11")},
        {6, boss("drawable/card6", "drawable/rockbutton;;0.50;;raw/as;;5;;55;;240;;100;;drawable/dust1;;drawable/sc;;"
                                   "raw/stone;;fighting;;")},
        {13, photo("drawable/cardsgame/cardsgame_21")},
        {17, boss("drawable/card4", "drawable/swordbutton;;0.50;;raw/ghost;;5;;55;;240;;100;;drawable/sword1;;"
                                    "drawable/witch;;raw/gun6;;fighting;;")},
        {25, photo("drawable/cardsgame/cardsgame_41")},
        {37, boss("drawable/card28", "drawable/gunbutton;;0.50;;raw/can;;5;;55;;240;;100;;drawable/blood1;;"
                                     "drawable/can;;raw/gun2;;fighting;;")},
        {46, photo("drawable/cardsgame/cardsgame_101")},
        {57, photo("drawable/cardsgame/cardsgame_31")},
        {65, photo("drawable/cardsgame/cardsgame_123")},
        {77, photo("drawable/cardsgame/cardsgame_51")},
        {97, photo("drawable/cardsgame/cardsgame_91")},
        {116, photo("drawable/cardsgame/cardsgame_141")},
    };
    return cards;
}

} // namespace

const SpecialCard* specialCardAt(int index) {
    const auto& cards = specialCards();
    const auto found = cards.find(index);
    return found == cards.end() ? nullptr : &found->second;
}

int mapCardCount(int gameLevel) {
    // Progress 7 needs 10 cards and gets 10; progress 8 needs 11 and gets 20. Zero or less still
    // gives 10.
    int count = 10;
    while (count < static_cast<long long>(gameLevel) + 3) count += 10;
    return count;
}

} // namespace talune
