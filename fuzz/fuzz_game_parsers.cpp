// The game's readers of outside input on arbitrary bytes: content tables (and the check of
// a step's record), label tables,
// story fight records, web answers, the status scramble and the lenient number checks.
// Each either reads or refuses with its own error; nothing else may escape, and a status
// line the game scrambles always reads back on the endpoint's side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/mainScripts/ContentTable.h"
#include "game/mainScripts/ValueParsing.h"
#include "game/mainScripts/WebAnswer.h"
#include "game/playScripts/StoryFightRecord.h"
#include "game/playScripts/StoryRules.h"
#include "protocol/StatusScramble.h"

namespace {

void contentTables(std::string_view text) {
    try {
        const talune::ContentMap table = talune::parseStoryTable(text, "fuzz");
        // The same table as both story tables: every step it names is judged without a fault.
        for (int step = 0; step < 8; ++step) talune::isReadableStep(table, table, step);
    } catch (const talune::ContentTableError&) {
    }
    try {
        talune::parsePackagedStoryTable(text, "fuzz");
    } catch (const talune::ContentTableError&) {
    }
    talune::parseLabelTable(text, [](std::string_view) {});
}

void fightRecord(std::string_view text) {
    const talune::NumberReaders readers{
        [](const std::string& s) { return talune::parsePlainInt32(talune::keepDigitsAndPoints(s)).value_or(0); },
        [](const std::string& s) { return talune::parsePlainFloat(talune::keepDigitsAndPoints(s)).value_or(0.0f); }};
    try {
        talune::parseStoryFightRecord(text, readers);
    } catch (const talune::StoryFightRecordError&) {
    }
}

void scramble(std::string_view text) {
    try {
        talune::scramble::unscrambleStatusLine(text);
    } catch (const talune::scramble::ScrambleError&) {
    }
    // The game scrambles upper-cased lines only.
    for (char c : text)
        if (c >= 'a' && c <= 'z') return;
    const std::string scrambled = talune::scramble::scrambleStatusLine(text);
    if (talune::scramble::unscrambleStatusLine(scrambled) != text) std::abort();
}

void numbers(std::string_view text) {
    talune::isStandardInt32(text);
    talune::isStandardDecimal(text);
    const std::string cleaned = talune::keepDigitsAndPoints(text);
    if (cleaned.find_first_not_of("0123456789.") != std::string::npos) std::abort();
    talune::parsePlainDecimal(cleaned);
    talune::parsePlainFloat(cleaned);
    if (cleaned.find('.') == std::string::npos) talune::parsePlainInt32(cleaned);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    contentTables(text);
    fightRecord(text);
    talune::readWebAnswer(text);
    talune::asksForUpdate(text, "android", "3.0.0");
    scramble(text);
    numbers(text);
    return 0;
}
