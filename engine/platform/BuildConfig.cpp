/*
 * Turns "key = value" text into a map of strings and answers typed lookups from it. load() reads
 * the file into memory and hands it to parse(), which fills the map line by line and applies the
 * overrides only afterwards, so an override can name a key from any line. Values stay text until a
 * typed getter converts them, which means a malformed number is reported when it is asked for, not
 * at load.
 */
#include "engine/platform/BuildConfig.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Resources.h"
#include "engine/text/TextTrim.h"

namespace engine {
namespace {

// The ranges are spelled out instead of using isalnum, so the locale cannot change what counts as
// a letter. An empty key is refused, which makes a line such as "= 5" an error.
bool isKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

} // namespace

BuildConfig BuildConfig::parse(std::string_view text, std::string_view sourceName,
                               const std::vector<std::string>& overrides) {
    BuildConfig config;
    config.source_ = sourceName;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        // On a last line without a newline find() gives npos, which min() clamps to the text's
        // size. For "a=1\nb=2" the ends are 3 and then 7, so start becomes 8 and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimBlanks(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const auto where = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": ";
        // The first "=" splits the line, so "query = a=b" gives the value "a=b".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) throw BuildConfigError(where + "expected \"key = value\"");
        const std::string_view key = trimBlanks(line.substr(0, equals));
        if (!isKey(key)) {
            throw BuildConfigError(where + "bad key \"" + std::string(key) +
                                   "\" (letters, digits, '_', '.' and '-' only)");
        }
        // emplace() would quietly keep the first value of a repeated key, hence the check before
        // it.
        if (config.has(key)) throw BuildConfigError(where + "key \"" + std::string(key) + "\" given twice");
        config.values_.emplace(key, trimBlanks(line.substr(equals + 1)));
    }
    for (const auto& assignment : overrides) config.applyOverride(assignment);
    return config;
}

BuildConfig BuildConfig::load(const std::filesystem::path& file, const std::vector<std::string>& overrides) {
    const auto text = readFileText(file);
    if (!text) throw BuildConfigError("build settings file " + file.string() + " cannot be read");
    return parse(*text, file.string(), overrides);
}

void BuildConfig::applyOverride(std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw BuildConfigError("setting override \"" + std::string(assignment) + "\" is not KEY=VALUE");
    }
    const std::string_view key = trimBlanks(assignment.substr(0, equals));
    const auto it = values_.find(key);
    if (it == values_.end()) {
        throw BuildConfigError("setting override \"" + std::string(assignment) + "\": unknown key \"" +
                               std::string(key) + "\" (not in " + source_ + ")");
    }
    it->second = assignment.substr(equals + 1);
}

bool BuildConfig::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> BuildConfig::find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// The reference points into the map, so it must not outlive this object.
const std::string& BuildConfig::getString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        throw BuildConfigError("build setting \"" + std::string(key) + "\" is missing from " + source_);
    }
    return it->second;
}

int BuildConfig::getInt(std::string_view key) const {
    const std::string& text = getString(key);
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use. The pointer check therefore rejects
    // "12px", while the error code catches empty text and numbers too large for an int.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        throw BuildConfigError("build setting \"" + std::string(key) + "\" = \"" + text + "\" is not an integer");
    }
    return value;
}

double BuildConfig::getFloat(std::string_view key) const {
    const std::string& text = getString(key);
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Exponents are accepted, so "1e3" gives 1000. The decimal sign is a point in every locale.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        throw BuildConfigError("build setting \"" + std::string(key) + "\" = \"" + text + "\" is not a number");
    }
    return value;
}

bool BuildConfig::getBool(std::string_view key) const {
    const std::string& text = getString(key);
    // The comparison is exact, so "True" or "ON" ends in the exception below.
    if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
    if (text == "false" || text == "no" || text == "off" || text == "0") return false;
    throw BuildConfigError("build setting \"" + std::string(key) + "\" = \"" + text +
                           "\" is not true/false, yes/no, on/off or 1/0");
}

} // namespace engine
