#pragma once
// The operator's rules: which reports get which answer markers, and the remote
// configuration value for every copy.
//
// A rules file is a list of sections, each one rule:
//
//   # comment
//   [rule old-android]
//   platform = android, ios      any of these platforms; "*" or no line: every platform
//   version = 3.0.0..3.0.4       inclusive; "3.0.0" alone, "..3.0.4", "3.1.0.." or "*"
//   language = german, french    the game's language words
//   timezone = Europe/*          a pattern: "*" any run of characters, "?" one
//   update = store               the update screen: "store" page, "website", or "none"
//   adverts = Off                advert network: Unity, Admob or Off
//   skip_input = yes             skip the story's name input: yes or no
//
// Every rule that matches a report applies, in the order of the file; a later rule
// overrides what an earlier one set, so general rules come first and exceptions after.
// Names, keys and words are compared without regard to Latin letter case.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/StatusReport.h"

namespace talune::server {

class RulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A rules file is read whole; larger ones are refused.
inline constexpr std::size_t kMaxRulesBytes = 1 << 20;

enum class UpdateTarget { None, Store, WebSite };

struct VersionRange {
    std::optional<std::string> from;  // inclusive; none: no lower bound
    std::optional<std::string> to;    // inclusive; none: no upper bound
    bool contains(std::string_view version) const;
};

struct Rule {
    std::string name;
    int line = 0;
    std::vector<std::string> platforms;  // lower case; empty: every platform
    VersionRange versions;
    std::vector<std::string> languages;  // lower case; empty: every language
    std::string timezonePattern;         // upper case; empty: every time zone
    std::optional<UpdateTarget> update;
    std::optional<std::string> adverts;
    std::optional<bool> skipInput;

    bool dependsOnDeviceOnly() const { return languages.empty() && timezonePattern.empty(); }
};

// What the matching rules ask of one report.
struct Decision {
    UpdateTarget update = UpdateTarget::None;
    std::optional<std::string> adverts;
    bool skipInput = false;
};

// Dotted versions compare part by part, numbers as numbers ("3.10" after "3.9"), other
// parts as text; a missing part counts as 0 ("3.0" equals "3.0.0").
int compareVersions(std::string_view a, std::string_view b);

// "*" any run of characters, "?" one character, Latin letters in either case.
bool matchesPattern(std::string_view pattern, std::string_view text);

class Rules {
public:
    // Throws RulesError naming the line of the first fault.
    static Rules parse(std::string_view text);
    static Rules load(const std::string& path);

    const std::vector<Rule>& rules() const { return rules_; }

    Decision decide(const StatusReport& report) const;

    // The answer text for a report: the markers of its decision, with the update aimed at
    // the reporting build itself. Empty when the rules ask for nothing.
    std::string answerFor(const StatusReport& report) const;

    // The remote configuration value "update_screen": every build, of the given
    // (platform, version) pairs and of the versions the rules name one by one, that the
    // rules send to the update screen whatever its language or time zone. The update opens
    // the web site only when every such rule says so.
    std::string remoteUpdateValue(const std::vector<std::pair<std::string, std::string>>& knownBuilds) const;

private:
    std::vector<Rule> rules_;
};

// The remote configuration document the game's reader takes: one JSON object.
std::string remoteConfigDocument(std::string_view updateValue);

} // namespace talune::server
