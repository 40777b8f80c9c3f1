#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talune {

// A story step that opens a fight carries the fight's set-up in its load column as
// {key:value,key:value,...}; keys and values may stand in double quotes.
class StoryFightRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The twelve values a story fight takes, with the resource prefixes already put on.
struct StoryFightRecord {
    std::string aEnemyImage;        // "drawable/" + value
    std::string aGunButtonImage;    // "drawable/" + value
    std::string aEnemySoundFile;    // "raw/" + value
    std::string aGunButtonSound;    // "raw/" + value
    float aGunReloadTime = 0;       // seconds
    int maxHitTime = 0;
    int aEnemyAttackMinTime = 0;    // hundredths of a second
    int aEnemyAttackMaxTime = 0;    // hundredths of a second
    float aEnemyYGap = 0;           // vertical offset of the enemy
    std::string killedImageAction;  // "drawable/" + value, the hit picture
    int aStepAfterWin = 0;          // story step after a won fight
    int aStepAfterLoss = 0;
};

// Numbers in content are read leniently; the caller supplies the readers so that their
// one-time parse reports go where the game sends them.
struct NumberReaders {
    std::function<int(const std::string&)> toInt;
    std::function<float(const std::string&)> toFloat;
};

// True when the load column opens a fight rather than naming a stored entry.
bool isStoryFightRecord(std::string_view loadColumn);

// Reads the record: braces removed, pieces split on ",", quotes and line breaks removed from
// each piece, key before the first ":", value up to a second ":". Pairs other than the twelve
// are ignored. Throws StoryFightRecordError for a piece without ":", a key given twice or a
// missing key, naming the fault.
StoryFightRecord parseStoryFightRecord(std::string_view record, const NumberReaders& numbers);

} // namespace talune
