/*
 * Turns a rules text into an ordered list of rules and applies it to reports. Parser throws at the
 * first fault, so a text is taken whole or not at all. decide() goes through the rules in file
 * order, and answerFor() writes its decision as markers. remoteUpdateValue() has no report to go
 * by and works from platform and version alone. Names are brought to one letter case on the way
 * in, platforms and languages lower, versions upper, so later lookups can compare them directly.
 */
#include "server/Rules.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "protocol/AnswerMarkers.h"
#include "engine/text/Json.h"
#include "server/Text.h"

namespace talune::server {
namespace {

constexpr std::array<std::string_view, 3> kPlatforms{"android", "ios", "pc"};
constexpr std::array<std::string_view, 14> kLanguages{
    "arabic", "english", "russian", "india", "french", "german", "filipino",
    "dutch", "turkish", "sweden", "thai", "chine", "spanish", "persian"};

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes the first part off the front of version: "1.2.3" returns "1" and leaves "2.3". Without a
// dot it returns the whole rest and leaves version empty, which lets the loop in compareVersions()
// end.
std::string_view nextPart(std::string_view& version) {
    const std::size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    version = dot == std::string_view::npos ? std::string_view{} : version.substr(dot + 1);
    return part;
}

// Compares digits as text, so a number of any length cannot overflow. Without leading zeros the
// longer one is greater: "010" and "9" become "10" and "9". Zeros alone become empty, so "0"
// equals "000".
int compareNumbers(std::string_view a, std::string_view b) {
    const auto stripped = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view{} : s.substr(first);
    };
    a = stripped(a);
    b = stripped(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// Good for one call of rules(), which moves the list out. It keeps a view of the text, which must
// outlive it. names_ covers the whole text, while keys_ covers the current rule and is emptied at
// each header.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<Rule> rules() {
        if (text_.size() > kMaxRulesBytes)
            throw RulesError("the rules file is larger than " + std::to_string(kMaxRulesBytes) + " bytes");
        std::size_t start = 0;
        // The end is clamped to the size, so a last line without a line break is still read, and
        // start then becomes size + 1 and ends the loop.
        while (start <= text_.size()) {
            const std::size_t end = std::min(text_.find('\n', start), text_.size());
            ++line_;
            readLine(trimmed(text_.substr(start, end - start)));
            start = end + 1;
        }
        // The last rule has no header after it to trigger this check.
        finishRule();
        return std::move(rules_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw RulesError("line " + std::to_string(line_) + ": " + why);
    }

    void readLine(std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '[') {
            finishRule();
            // Also rules out a lone "[", so the line has at least two characters and size() - 2
            // below cannot wrap.
            if (line.back() != ']') fail("a section opens with \"[\" and closes with \"]\"");
            const std::string_view inside = trimmed(line.substr(1, line.size() - 2));
            if (!inside.starts_with("rule ") && !inside.starts_with("rule\t")) fail("a section is \"[rule NAME]\"");
            const std::string name(trimmed(inside.substr(4)));
            if (name.empty()) fail("the rule has no name");
            // Compared in lower case, so "Beta" and "beta" clash, though the rule keeps its own
            // spelling.
            if (!names_.insert(lowerCase(name)).second) fail("a second rule named \"" + name + "\"");
            Rule& rule = rules_.emplace_back();
            rule.name = name;
            rule.line = line_;
            keys_.clear();
            return;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) fail("expected \"key = value\" or \"[rule NAME]\"");
        if (rules_.empty()) fail("a setting stands before the first [rule NAME]");
        const std::string key = lowerCase(trimmed(line.substr(0, equals)));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (!keys_.insert(key).second) fail("\"" + key + "\" is set twice in this rule");
        if (value.empty()) fail("\"" + key + "\" has no value");
        setting(rules_.back(), key, value);
    }

    // The key arrives in lower case, the value as written, so each branch settles the value's
    // case. A timezone of "*" is stored as an empty pattern, which decide() treats as no
    // condition.
    void setting(Rule& rule, const std::string& key, std::string_view value) {
        if (key == "platform") rule.platforms = wordList(value, kPlatforms, "platform");
        else if (key == "language") rule.languages = wordList(value, kLanguages, "language");
        else if (key == "version") rule.versions = versionRange(value);
        else if (key == "timezone") rule.timezonePattern = value == "*" ? "" : upperCase(value);
        else if (key == "update") rule.update = updateTarget(lowerCase(value));
        else if (key == "adverts") rule.adverts = advertNetwork(lowerCase(value));
        else if (key == "skip_input") rule.skipInput = yesOrNo(lowerCase(value));
        else fail("unknown setting \"" + key + "\" (platform, version, language, timezone, update, adverts, skip_input)");
    }

    // An empty list means no limit, which is what "*" gives. "android, pc" gives two words; a
    // trailing comma leaves an empty word, which is not known and fails.
    template <std::size_t N>
    std::vector<std::string> wordList(std::string_view value, const std::array<std::string_view, N>& known,
                                      const char* what) const {
        if (value == "*") return {};
        std::vector<std::string> words;
        std::size_t start = 0;
        while (start <= value.size()) {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            const std::string word = lowerCase(trimmed(value.substr(start, comma - start)));
            if (std::find(known.begin(), known.end(), word) == known.end())
                fail("unknown " + std::string(what) + " \"" + word + "\"");
            words.push_back(word);
            start = comma + 1;
        }
        return words;
    }

    // Upper case makes "1.0b" and "1.0B" one build in the set that remoteUpdateValue() fills.
    std::string versionText(std::string_view text) const {
        const bool ok = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                   c == '-' || c == '_' || c == '+';
        });
        if (!ok) fail("\"" + std::string(text) + "\" is not a version");
        return upperCase(text);
    }

    VersionRange versionRange(std::string_view value) const {
        if (value == "*") return {};
        const std::size_t dots = value.find("..");
        if (dots == std::string_view::npos) {
            // One version becomes a range with equal ends, which remoteUpdateValue() recognises as
            // an exact build.
            const std::string exact = versionText(value);
            return {exact, exact};
        }
        VersionRange range;
        const std::string_view from = trimmed(value.substr(0, dots));
        const std::string_view to = trimmed(value.substr(dots + 2));
        // "1.2..1.5" sets both ends and "..1.5" only the upper one; a bare ".." would match
        // everything, which "*" already says.
        if (from.empty() && to.empty()) fail("a version range needs at least one end");
        if (!from.empty()) range.from = versionText(from);
        if (!to.empty()) range.to = versionText(to);
        if (range.from && range.to && compareVersions(*range.from, *range.to) > 0)
            fail("the version range runs backwards");
        return range;
    }

    UpdateTarget updateTarget(const std::string& value) const {
        if (value == "store") return UpdateTarget::Store;
        if (value == "website") return UpdateTarget::WebSite;
        if (value == "none") return UpdateTarget::None;
        fail("update is store, website or none, not \"" + value + "\"");
    }

    // Returns the table's spelling, not the file's, because answerFor() compares the network name
    // exactly.
    std::string advertNetwork(const std::string& value) const {
        for (const auto& advert : markers::kAdvertMarkers)
            if (lowerCase(advert.network) == value) return std::string(advert.network);
        fail("adverts is Unity, Admob or Off, not \"" + value + "\"");
    }

    bool yesOrNo(const std::string& value) const {
        if (value == "yes") return true;
        if (value == "no") return false;
        fail("skip_input is yes or no, not \"" + value + "\"");
    }

    // Runs when the next header or the end of the text closes a rule. It reports the rule's own
    // line, since line_ has moved on by then. "skip_input = no" counts as setting something,
    // because the test is whether a value is present.
    void finishRule() {
        if (rules_.empty()) return;
        const Rule& rule = rules_.back();
        if (!rule.update && !rule.adverts && !rule.skipInput)
            throw RulesError("line " + std::to_string(rule.line) + ": the rule \"" + rule.name +
                             "\" sets nothing (update, adverts or skip_input)");
    }

    std::string_view text_;
    int line_ = 0;
    std::vector<Rule> rules_;
    std::set<std::string> names_;
    std::set<std::string> keys_;
};

bool matchesBuild(const Rule& rule, std::string_view platform, std::string_view version) {
    const std::string lowerPlatform = lowerCase(platform);
    if (!rule.platforms.empty() &&
        std::find(rule.platforms.begin(), rule.platforms.end(), lowerPlatform) == rule.platforms.end())
        return false;
    return rule.versions.contains(version);
}

// Copies only what the rule sets, so a later "update = none" cancels an earlier "store" but leaves
// the adverts chosen before.
void apply(const Rule& rule, Decision& decision) {
    if (rule.update) decision.update = *rule.update;
    if (rule.adverts) decision.adverts = rule.adverts;
    if (rule.skipInput) decision.skipInput = *rule.skipInput;
}

} // namespace

// Goes part by part and takes a missing or empty part as 0: "1.2" equals "1.2.0", and "1.10" is
// above "1.9" because 10 > 9. When either part holds something other than digits, both compare as
// text without regard to case, so "1.B" is above "1.10".
int compareVersions(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        std::string_view pa = nextPart(a), pb = nextPart(b);
        if (pa.empty()) pa = "0";
        if (pb.empty()) pb = "0";
        int order = 0;
        if (allDigits(pa) && allDigits(pb)) {
            order = compareNumbers(pa, pb);
        } else {
            const int text = upperCase(pa).compare(upperCase(pb));
            order = text < 0 ? -1 : text > 0 ? 1 : 0;
        }
        if (order != 0) return order;
    }
    return 0;
}

// Both ends belong to the range, and a missing end is open. A range up to "1.5" takes "1.5.0" but
// not "1.5.1".
bool VersionRange::contains(std::string_view version) const {
    return (!from || compareVersions(*from, version) <= 0) && (!to || compareVersions(version, *to) <= 0);
}

bool matchesPattern(std::string_view pattern, std::string_view text) {
    // Iterative glob with one point to return to after the last "*": linear in practice, and
    // never recursive, whatever the pattern.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; its place and the text position are kept for a later
            // return.
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the pattern resumes after
            // it. With "*ST" and "ESST", the star takes "E", then "ES", and "ST" matches the rest.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // With the text used up, only stars may be left: "A*" matches "A", "A?" does not.
    return p == pattern.size();
}

Rules Rules::parse(std::string_view text) {
    Rules rules;
    rules.rules_ = Parser(text).rules();
    return rules;
}

Rules Rules::load(const std::string& path) {
    // Only a plain file: a folder would read as no rules at all, and a device or a pipe
    // might never end.
    std::error_code error;
    // A path that does not exist passes this test and fails at the open below.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        throw RulesError("the rules file " + path + " is not a plain file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RulesError("cannot read the rules file " + path);
    // One byte more than a rules file may hold is enough to refuse a larger one.
    std::string text(kMaxRulesBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file within the limit ends the read early and sets the fail bit, so only bad() tells a
    // real read error.
    if (in.bad()) throw RulesError("cannot read the rules file " + path);
    // Cuts the buffer to the bytes read. A file that is too large keeps its one extra byte, and
    // the parser refuses it by that.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse(text);
}

Decision Rules::decide(const StatusReport& report) const {
    Decision decision;
    const std::string language = lowerCase(report.language);
    for (const Rule& rule : rules_) {
        if (!matchesBuild(rule, report.platform, report.version)) continue;
        if (!rule.languages.empty() &&
            std::find(rule.languages.begin(), rule.languages.end(), language) == rule.languages.end())
            continue;
        if (!rule.timezonePattern.empty() && !matchesPattern(rule.timezonePattern, report.timezone)) continue;
        // No stop at the first match: a general rule can set adverts and a narrower one after it
        // can change only the update.
        apply(rule, decision);
    }
    return decision;
}

std::string Rules::answerFor(const StatusReport& report) const {
    const Decision decision = decide(report);
    std::string answer;
    if (decision.update != UpdateTarget::None) {
        // The game compares the target with its own lower-case platform name and version;
        // the report carries both upper-cased.
        answer.append(markers::kUpdateScreen)
            .append(markers::updateTarget(lowerCase(report.platform), lowerCase(report.version)));
        if (decision.update == UpdateTarget::WebSite) answer.append(markers::kUpdateWebSite);
    }
    if (decision.adverts)
        for (const auto& advert : markers::kAdvertMarkers)
            if (advert.network == *decision.adverts) answer.append(advert.marker);
    if (decision.skipInput) answer.append(markers::kSkipInput);
    return answer;
}

// Lists the update targets for the remote configuration. It first gathers the builds worth naming,
// then decides each one by the last matching update rule, as decide() does, but leaves out rules
// that need more than the build.
std::string Rules::remoteUpdateValue(const std::vector<std::pair<std::string, std::string>>& knownBuilds) const {
    // The set joins builds that differ only in letter case and fixes the order of the output.
    std::set<std::pair<std::string, std::string>> builds;
    for (const auto& [platform, version] : knownBuilds) builds.emplace(lowerCase(platform), upperCase(version));
    for (const Rule& rule : rules_) {
        // A rule for one exact version adds its build even when no report has named it; a range
        // cannot be listed this way. The from test comes first because two unset ends would also
        // be equal.
        if (!rule.update || !rule.dependsOnDeviceOnly() || !rule.versions.from || rule.versions.from != rule.versions.to)
            continue;
        if (rule.platforms.empty()) {
            for (std::string_view platform : kPlatforms) builds.emplace(platform, *rule.versions.from);
        } else {
            for (const std::string& platform : rule.platforms) builds.emplace(platform, *rule.versions.from);
        }
    }
    std::string targets;
    bool allWebSite = true;
    for (const auto& [platform, version] : builds) {
        UpdateTarget update = UpdateTarget::None;
        for (const Rule& rule : rules_)
            if (rule.update && rule.dependsOnDeviceOnly() && matchesBuild(rule, platform, version)) update = *rule.update;
        if (update == UpdateTarget::None) continue;
        allWebSite = allWebSite && update == UpdateTarget::WebSite;
        targets.append(markers::updateTarget(platform, lowerCase(version)));
    }
    // The marker stands once for the whole value, so a single store target among the builds leaves
    // it out. The empty test is needed because allWebSite starts out true.
    if (!targets.empty() && allWebSite) targets.append(markers::kUpdateWebSite);
    return targets;
}

std::string remoteConfigDocument(std::string_view updateValue) {
    return "{\"update_screen\": " + engine::jsonQuote(updateValue) + "}\n";
}

} // namespace talune::server
