/*
 * Turns a load column into fight settings in two passes. readPairs cuts the whole record into a
 * map of strings and refuses bad pieces; parseStoryFightRecord then takes its twelve keys from
 * that map, adds the folder prefixes and hands the numbers to the caller's readers. A fault leaves
 * by exception, so no half-filled settings come back.
 */
#include "game/playScripts/StoryFightRecord.h"

#include <map>

namespace talune {
namespace {

std::string withoutAny(std::string_view text, std::string_view characters) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (characters.find(c) == std::string_view::npos) out += c;
    return out;
}

// A comma ends a piece even inside quotes, and spaces are kept, so {"a": "x"} gives the key a the
// value " x". An empty record or a comma at the end leaves an empty piece, which throws.
std::map<std::string, std::string> readPairs(std::string_view record) {
    const std::string body = withoutAny(record, "{}");
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = body.find(',', start);
        const std::string piece = withoutAny(
            std::string_view(body).substr(start, comma == std::string::npos ? std::string::npos : comma - start),
            "\"\n");
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos)
            throw StoryFightRecordError("fight record piece without ':': \"" + piece + "\"");
        // In k:12:7 the colons stand at 1 and 4, so the value is the 4 - 1 - 1 = 2 characters "12"
        // and the rest is dropped.
        const std::size_t secondColon = piece.find(':', colon + 1);
        std::string key = piece.substr(0, colon);
        std::string value = piece.substr(colon + 1, secondColon == std::string::npos ? std::string::npos
                                                                                      : secondColon - colon - 1);
        // The key is copied, not moved, so that the error can still name it when emplace refuses
        // the pair.
        if (!pairs.emplace(key, std::move(value)).second)
            throw StoryFightRecordError("fight record key given twice: \"" + key + "\"");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pairs;
}

} // namespace

bool isStoryFightRecord(std::string_view loadColumn) { return loadColumn.find("fight_") != std::string_view::npos; }

FightSettings parseStoryFightRecord(std::string_view record, const NumberReaders& numbers) {
    const auto pairs = readPairs(record);
    auto value = [&](const char* key) -> const std::string& {
        const auto found = pairs.find(key);
        if (found == pairs.end()) throw StoryFightRecordError(std::string("fight record without the key \"") + key + "\"");
        return found->second;
    };
    // The keys are read in the order below, so some number readers may already have run when a
    // later missing key throws.
    FightSettings fight;
    fight.aEnemyImage = "drawable/" + value("aEnemyImage");
    fight.aGunButtonImage = "drawable/" + value("aGunButtonImage");
    fight.aEnemySoundFile = "raw/" + value("aEnemySoundFile");
    fight.aGunButtonSound = "raw/" + value("aGunButtonSound");
    fight.aGunReloadTime = numbers.toFloat(value("set_aGunReloadTime"));
    fight.maxHitTime = numbers.toInt(value("set_maxHitTime"));
    fight.aEnemyAttackMinTime = numbers.toInt(value("set_aEnemyAttackMinTime"));
    fight.aEnemyAttackMaxTime = numbers.toInt(value("set_aEnemyAttackMaxTime"));
    fight.aEnemyYGap = numbers.toFloat(value("set_aEnemyYGap"));
    fight.killedImageAction = "drawable/" + value("killedImageAction");
    fight.aStepAfterWin = numbers.toInt(value("aStepAfterWin"));
    fight.aStepAfterLoss = numbers.toInt(value("aStepAfterLoss"));
    return fight;
}

} // namespace talune
