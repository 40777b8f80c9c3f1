/*
 * Turns the raw query string of a status request into a StatusReport, or throws QueryError saying
 * why not. The query is percent-decoded, unscrambled, checked as text and split into fields, in
 * that order, and then the fields are checked and moved into the report. Errors of the scramble
 * and field code are rethrown as QueryError, so a caller has one type to catch for a bad query.
 */
#include "server/StatusReport.h"

#include <charconv>

#include "engine/text/Utf8.h"
#include "protocol/StatusFields.h"
#include "protocol/StatusScramble.h"

namespace talune::server {
namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Well-formed UTF-8 without NUL or other C0 control bytes: what any field of a real device
// holds, and what every store takes as text.
bool isCleanText(std::string_view text) {
    // The loop has no step of its own: decodeUtf8 moves pos past the character, so well-formedness
    // is checked first.
    for (std::size_t pos = 0; pos < text.size();) {
        if (!engine::isWellFormedUtf8At(text, pos)) return false;
        const char32_t point = engine::decodeUtf8(text, pos);
        if (point < 0x20 || point == 0x7F) return false;
    }
    return true;
}

// The whole text must be a number from 0 to 2147483647: "12" passes, while "", "12a", "+5" and
// "-1" are refused.
std::int32_t progressOf(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw QueryError("the progress \"" + text + "\" is not a step number");
    return value;
}
} // namespace

// Only percent escapes are translated; a "+" stays a plus. "%41" gives 4 * 16 + 1 = 65, the letter
// A. The result may hold any byte, even NUL, so it is not yet text.
std::string percentDecoded(std::string_view query) {
    std::string out;
    out.reserve(query.size());
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] != '%') {
            out.push_back(query[i]);
            continue;
        }
        // Both digits must lie inside the query, so a "%" or "%4" at its end is refused without
        // reading past it.
        const int high = i + 2 < query.size() ? hexValue(query[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(query[i + 2]) : -1;
        if (low < 0) throw QueryError("a broken percent escape at " + std::to_string(i));
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

StatusReport decodeStatusQuery(std::string_view rawQuery) {
    if (rawQuery.size() > kMaxQueryBytes) throw QueryError("the query is longer than " + std::to_string(kMaxQueryBytes) + " bytes");
    if (rawQuery.empty()) throw QueryError("the query is empty");
    std::string line;
    status::Fields fields;
    try {
        line = scramble::unscrambleStatusLine(percentDecoded(rawQuery));
        // Checked only after unscrambling, since the bytes before that need not be readable text.
        if (!isCleanText(line)) throw QueryError("the line is not clean UTF-8 text");
        fields = status::splitFields(line);
    } catch (const scramble::ScrambleError& e) {
        throw QueryError(e.what());
    } catch (const status::FieldsError& e) {
        throw QueryError(e.what());
    }
    using status::Field;
    // Returns a reference so that the values can be moved out; a field is empty or unspecified
    // once moved, so read it only once.
    const auto field = [&fields](Field f) -> std::string& { return fields[static_cast<std::size_t>(f)]; };
    StatusReport report;
    report.platform = std::move(field(Field::Platform));
    if (report.platform.empty()) throw QueryError("the platform is empty");
    report.deviceId = std::move(field(Field::DeviceId));
    report.timezone = std::move(field(Field::Timezone));
    report.progress = progressOf(field(Field::Progress));
    report.version = std::move(field(Field::Version));
    report.system = std::move(field(Field::System));
    report.language = std::move(field(Field::Language));
    const std::string& isNew = field(Field::IsNew);
    // Exact match: "yes" or an empty field is refused rather than taken as NO.
    if (isNew != "YES" && isNew != "NO") throw QueryError("the new field \"" + isNew + "\" is neither YES nor NO");
    report.isNew = isNew == "YES";
    report.deviceLanguage = std::move(field(Field::DeviceLanguage));
    return report;
}

} // namespace talune::server
