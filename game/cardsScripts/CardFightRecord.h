#pragma once
#include <stdexcept>
#include <string_view>

#include "game/fightScripts/FightSettings.h"

namespace talune {

class CardFightRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A boss card of the card level map holds its fight as one text of fields separated by
// ";;": fire button picture, its reload in seconds, enemy sound, hit limit, shortest and
// longest delay before an attack (hundredths of a second), enemy height offset, hit picture,
// enemy picture, firing sound, then the marker "fighting" and an empty last field.
bool isCardFightRecord(std::string_view imgPath);

// The fight of the boss card numbered cardNumber: the record's ten values, read leniently
// as every number of the content is, and the two values that send the fight's end back to
// the card level map (a win there raises the map's progress to cardNumber). Throws
// CardFightRecordError when the record has fewer than ten fields.
FightSettings parseCardFightRecord(std::string_view record, int cardNumber);

} // namespace talune
