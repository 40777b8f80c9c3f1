/*
 * Picks the game's language from the time zone's name and, failing that, from the name of the
 * device's language. Both searches lower the input's case and look for table words anywhere inside
 * it. They run through the whole table, so the last matching row wins and the order of rows
 * matters. "english" is both the default and the sign that the zone matched nothing.
 */
#include "game/mainScripts/LanguageDetection.h"

#include <array>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/mainScripts/AsciiCase.h"

namespace talune {
namespace {

struct ZoneGroup {
    std::string_view language;
    std::vector<std::string_view> zoneWords;
};

// Built on the first call and kept. The words must be in lower case, as the zone is lowered before
// the search. A slash narrows a match: "america/lima" does not fit a zone that merely contains
// "lima".
const std::array<ZoneGroup, 13>& zoneGroups() {
    static const std::array<ZoneGroup, 13> groups{{
        {"india", {"kolkata", "calcutta", "chennai", "delhi", "mumbai"}},
        {"german", {"berlin", "vienna", "zurich"}},
        {"french", {"paris"}},
        {"filipino", {"manila"}},
        {"dutch", {"amsterdam", "brussels"}},
        {"turkish", {"istanbul", "/baku"}},
        {"sweden", {"stockholm"}},
        {"thai", {"bangkok"}},
        {"chine", {"harbin", "shanghai", "urumqi", "chongqing", "kashgar"}},
        {"russian", {"yakutsk", "krasnoyarsk", "magadan", "samara", "kamchatka", "novokuznetsk", "moscow",
                     "irkutsk", "omsk", "yekaterinburg", "kaliningrad", "vladivostok", "sakhalin"}},
        {"spanish", {"matamoros", "mexico_city", "bahia_banderas", "tijuana", "chihuahua", "merida",
                     "santa_isabel", "monterrey", "mazatlan", "cancun", "ojinaga", "hermosillo", "madrid",
                     "canary", "ceuta", "bogota", "argentina", "america/lima", "caracas"}},
        {"persian", {"tehran"}},
        {"arabic", {"casablanca", "jerusalem", "algiers", "hebron", "tunis", "tripoli", "asia/aden", "beirut",
                    "riyadh", "kuwait", "baghdad", "dubai", "muscat", "bahrain", "amman", "cairo"}},
    }};
    return groups;
}

struct DeviceLanguageRow {
    std::vector<std::string_view> nameParts;
    std::string_view language;
};

// Several name parts can lead to one language: "swedish" and "sweden" both give "sweden". Parts
// may be stems, so "chine" also fits "chinese".
const std::array<DeviceLanguageRow, 13>& deviceLanguageRows() {
    static const std::array<DeviceLanguageRow, 13> rows{{
        {{"hindi", "india"}, "india"},
        {{"german"}, "german"},
        {{"french"}, "french"},
        {{"filipino"}, "filipino"},
        {{"dutch"}, "dutch"},
        {{"turkish"}, "turkish"},
        {{"swedish", "sweden"}, "sweden"},
        {{"thai"}, "thai"},
        {{"chine"}, "chine"},
        {{"russian"}, "russian"},
        {{"spanish"}, "spanish"},
        {{"persian"}, "persian"},
        {{"arabic"}, "arabic"},
    }};
    return rows;
}

} // namespace

std::string languageFromTimezone(std::string_view timezone) {
    const std::string zone = asciiLowerCase(timezone);
    std::string language = "english";
    for (const ZoneGroup& group : zoneGroups()) {
        if (zone.find(group.language) != std::string::npos) language = group.language;
        // "Europe/Berlin" becomes "europe/berlin", contains "berlin" and gives "german". A word
        // may sit inside a longer one: "asia/tomsk" contains "omsk" and gives "russian".
        for (const std::string_view word : group.zoneWords)
            if (zone.find(word) != std::string::npos) language = group.language;
    }
    return language;
}

// The fallback is returned unchanged when no part fits, which includes an empty device language.
std::string languageFromDeviceLanguage(std::string_view deviceLanguage, std::string fallback) {
    const std::string name = asciiLowerCase(deviceLanguage);
    for (const DeviceLanguageRow& row : deviceLanguageRows())
        for (const std::string_view part : row.nameParts)
            if (name.find(part) != std::string::npos) fallback = row.language;
    return fallback;
}

std::string detectLanguage(std::string_view timezone, std::string_view deviceLanguage) {
    std::string language = languageFromTimezone(timezone);
    // The zone outranks the device: a Paris zone on a German device gives "french". The device's
    // language counts only when the zone gave "english".
    if (language == "english") language = languageFromDeviceLanguage(deviceLanguage, language);
    return language;
}

// Counts characters, not bytes. The shortest language word, "thai", has exactly four and passes,
// while an empty value does not.
bool isStoredLanguageChoice(std::string_view stored) { return engine::utf8ToCodePoints(stored).size() >= 4; }

} // namespace talune
