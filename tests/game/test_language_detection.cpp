/*
 * Checks the choice of a language from plain strings, without a platform or a scene.
 * detectLanguage looks for known words in the zone name first, then in the name of the device
 * language, and ends at "english" when neither matches. The other two tests cover the table for
 * device languages by itself and the rule for when a stored value counts as a choice.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/mainScripts/LanguageDetection.h"

using namespace talune;

namespace {

// The two inputs of detectLanguage and the language expected from them. The expected words are the
// game's own names, such as "chine" or "sweden", and must match letter for letter.
struct ZoneCase {
    const char* timezone;
    const char* deviceLanguage;
    const char* expected;
};

// Names the case in test output.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.timezone << " / " << c.deviceLanguage; }

class DetectionAcrossZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DetectionAcrossZones, GivesTheLanguageOfTheZoneOrTheDevice) {
    const ZoneCase& c = GetParam();
    EXPECT_EQ(detectLanguage(c.timezone, c.deviceLanguage), c.expected) << c.timezone << " / " << c.deviceLanguage;
}

// Zones that decide are paired with a device language that would give something else:
// "Europe/Zurich" with "French" is "german". "America/New_York" matches no zone word, so "Chinese
// (Simplified)" is searched and gives "chine"; the part in brackets does no harm, as a word inside
// the name is enough.
INSTANTIATE_TEST_SUITE_P(RealZoneNames, DetectionAcrossZones, ::testing::Values(
    ZoneCase{"Europe/Berlin", "English", "german"},
    ZoneCase{"Europe/Vienna", "English", "german"},
    ZoneCase{"Europe/Zurich", "French", "german"},
    ZoneCase{"America/Argentina/Buenos_Aires", "English", "spanish"},
    ZoneCase{"America/Mexico_City", "English", "spanish"},
    ZoneCase{"America/Lima", "English", "spanish"},
    ZoneCase{"Atlantic/Canary", "English", "spanish"},
    ZoneCase{"Asia/Baku", "English", "turkish"},
    ZoneCase{"Europe/Istanbul", "English", "turkish"},
    ZoneCase{"Asia/Kolkata", "English", "india"},
    ZoneCase{"Asia/Calcutta", "English", "india"},
    // The language word itself is searched too.
    ZoneCase{"Indian/Maldives", "English", "india"},
    // "omsk" is inside "Tomsk".
    ZoneCase{"Asia/Tomsk", "English", "russian"},
    ZoneCase{"Europe/Moscow", "English", "russian"},
    ZoneCase{"Asia/Vladivostok", "English", "russian"},
    ZoneCase{"Asia/Shanghai", "English", "chine"},
    ZoneCase{"Asia/Urumqi", "English", "chine"},
    ZoneCase{"Asia/Bangkok", "English", "thai"},
    ZoneCase{"Europe/Stockholm", "English", "sweden"},
    ZoneCase{"Europe/Amsterdam", "English", "dutch"},
    ZoneCase{"Europe/Brussels", "English", "dutch"},
    ZoneCase{"Europe/Paris", "English", "french"},
    ZoneCase{"Asia/Manila", "English", "filipino"},
    ZoneCase{"Asia/Tehran", "English", "persian"},
    ZoneCase{"Africa/Cairo", "English", "arabic"},
    ZoneCase{"Asia/Riyadh", "English", "arabic"},
    ZoneCase{"Asia/Aden", "English", "arabic"},
    ZoneCase{"Africa/Casablanca", "English", "arabic"},
    // Lower and upper case alike.
    ZoneCase{"EUROPE/BERLIN", "English", "german"},
    ZoneCase{"Europe/London", "English", "english"},
    ZoneCase{"Europe/London", "German", "german"},
    ZoneCase{"America/New_York", "Chinese (Simplified)", "chine"},
    ZoneCase{"UTC", "Hindi", "india"},
    ZoneCase{"UTC", "Swedish", "sweden"},
    ZoneCase{"UTC", "Persian", "persian"},
    ZoneCase{"", "Arabic", "arabic"},
    ZoneCase{"", "Unknown", "english"},
    // The zone decides before the device language is asked.
    ZoneCase{"Europe/Paris", "German", "french"}));

// The order of the rows is part of the result, so moving a row can change the language of a name
// that contains two of the words.
TEST(DeviceLanguageTable, TheLastMatchingRowWins) {
    // Both "hindi" (row 1) and "arabic" (row 13) are in the name: the later row decides.
    EXPECT_EQ(languageFromDeviceLanguage("Hindi-Arabic", "english"), "arabic");
}

// Four is the lower limit because "thai" has to count. A shorter or empty value is treated as no
// choice, and the start then detects a language.
TEST(StoredLanguageChoice, CountsFromFourCharacters) {
    EXPECT_TRUE(isStoredLanguageChoice("thai"));
    EXPECT_TRUE(isStoredLanguageChoice("german"));
    EXPECT_FALSE(isStoredLanguageChoice("tha"));
    EXPECT_FALSE(isStoredLanguageChoice(""));
    // Characters, not bytes: two Arabic letters are four bytes but two characters.
    EXPECT_FALSE(isStoredLanguageChoice("\u0639\u0631"));
}

} // namespace
