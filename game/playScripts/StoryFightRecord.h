#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/fightScripts/FightSettings.h"

namespace talune {

// A story step that opens a fight carries the fight's set-up in its load column as
// {key:value,key:value,...}; keys and values may stand in double quotes.
class StoryFightRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers in content are read leniently; the caller supplies the readers so that their
// one-time parse reports go where the game sends them.
struct NumberReaders {
    std::function<int(const std::string&)> toInt;
    std::function<float(const std::string&)> toFloat;
};

// True when the load column opens a fight rather than naming a stored entry.
bool isStoryFightRecord(std::string_view loadColumn);

// Reads the record into the twelve settings of the fight, with the resource prefixes put on
// ("drawable/" for pictures, "raw/" for sounds): braces removed, pieces split on ",", quotes and line breaks removed from
// each piece, key before the first ":", value up to a second ":". Pairs other than the twelve
// are ignored. Throws StoryFightRecordError for a piece without ":", a key given twice or a
// missing key, naming the fault.
FightSettings parseStoryFightRecord(std::string_view record, const NumberReaders& numbers);

} // namespace talune
