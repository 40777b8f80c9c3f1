/*
 * Checks the text functions around the web query: reading markers out of an answer, deciding
 * whether an answer asks this build to update, joining the device status into one line, and
 * forming the query and site addresses. They take their input as arguments and return a result, so
 * no platform or scene is set up and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>

#include "game/mainScripts/StatusLine.h"
#include "game/mainScripts/WebAnswer.h"

using namespace talune;

namespace {

// No value for the advert network means that the answer named none; "Off" is a value of its own
// and must not be confused with that.
struct MarkerCase {
    const char* answer;
    std::optional<std::string> advertisements;
    bool skipInput;
};

// Names the case in test output.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << "\"" << c.answer << "\""; }

class WebAnswerMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(WebAnswerMarkers, SetTheAdvertNetworkAndInputSkipping) {
    const MarkerCase& c = GetParam();
    const WebAnswer answer = readWebAnswer(c.answer);
    EXPECT_EQ(answer.advertisements, c.advertisements) << c.answer;
    EXPECT_EQ(answer.skipInput, c.skipInput) << c.answer;
}

// A marker needs two hashes on both sides and the exact letter case. Other text around it is
// ignored, so an error page simply sets nothing. Neighbouring markers do not share hashes, hence
// the four in a row.
INSTANTIATE_TEST_SUITE_P(Markers, WebAnswerMarkers, ::testing::Values(
    MarkerCase{"", std::nullopt, false},
    MarkerCase{"<html>502 Bad Gateway</html>", std::nullopt, false},
    MarkerCase{"##Advertisements-Unity##", "Unity", false},
    MarkerCase{"ok ##Advertisements-Admob## ok", "Admob", false},
    MarkerCase{"##Advertisements-Off##", "Off", false},
    // The later marker in the order Unity, Admob, Off wins wherever it stands in the text.
    MarkerCase{"##Advertisements-Off####Advertisements-Admob##", "Off", false},
    MarkerCase{"##Advertisements-Admob####Advertisements-Unity##", "Admob", false},
    MarkerCase{"#Advertisements-Off#", std::nullopt, false},
    MarkerCase{"##advertisements-off##", std::nullopt, false},
    MarkerCase{"##Skip-Input##", std::nullopt, true},
    MarkerCase{"##Skip-Input####Advertisements-Unity##", "Unity", true}));

struct UpdateCase {
    const char* line;
    const char* platform;
    bool due;
};

// Names the case in test output.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.line << " on " << c.platform; }

class UpdateTrigger : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateTrigger, NeedsTheMarkerAndTheTargetOfThisBuild) {
    const UpdateCase& c = GetParam();
    // The version passed in is that of the running build, so an answer names the build that should
    // be replaced and not the one to install. That is why "a3.0.1" leaves 3.0.0 alone.
    EXPECT_EQ(asksForUpdate(c.line, c.platform, "3.0.0"), c.due) << c.line << " on " << c.platform;
}

// The target is the platform's first letter and the version between two hashes, in either letter
// case. It may stand apart from the update_screen marker, but both must be present, and a missing
// closing hash is enough to reject it.
INSTANTIATE_TEST_SUITE_P(Targets, UpdateTrigger, ::testing::Values(
    UpdateCase{"update_screen##a3.0.0#", "android", true},
    UpdateCase{"update_screen##a3.0.0#", "ios", false},
    UpdateCase{"update_screen##i3.0.0#", "ios", true},
    UpdateCase{"update_screen##p3.0.0#", "pc", true},
    // The endpoint knows the build only from the upper-cased status line.
    UpdateCase{"update_screen##A3.0.0#", "android", true},
    UpdateCase{"xx update_screen# yy #a3.0.0# zz", "android", true},
    UpdateCase{"#a3.0.0#", "android", false},
    UpdateCase{"update_screen##a3.0.1#", "android", false},
    UpdateCase{"update_screen##a3.0.0", "android", false},
    UpdateCase{"update_screen#", "android", false},
    UpdateCase{"", "android", false}));

TEST(StatusLine, JoinsNineFieldsAndReplacesSpacesOfTheSystem) {
    // The values are given by position, so reordering the fields of DeviceStatus would change this
    // line without a compile error wherever the types still match.
    DeviceStatus status{"android", "id1", "Europe/Berlin", 0, "3.0.0", "Android OS 14 / API-34", "german", "YES",
                        "German"};
    EXPECT_EQ(statusLine(status),
              "android#$id1#$Europe/Berlin#$0#$3.0.0#$Android_OS_14_/_API-34#$german#$YES#$German");
}

TEST(WebAddresses, EndpointGetsHttpsWhenItNamesNoScheme) {
    // A bare host gets both the scheme and the slash before the file name. The second address
    // already has both, and neither may be doubled or changed.
    EXPECT_EQ(webQueryAddress("play.talune.example", "abczz3"), "https://play.talune.example/talune_data_3_0_0.php?abczz3");
    EXPECT_EQ(webQueryAddress("http://127.0.0.1:8080/", "q"), "http://127.0.0.1:8080/talune_data_3_0_0.php?q");
}

TEST(WebAddresses, SiteLinkPutsTheLanguageDirectoryRightAfterTheHost) {
    EXPECT_EQ(webSiteLink("https://www.talune.example/", "english", "e"), "https://www.talune.example/?e");
    EXPECT_EQ(webSiteLink("https://www.talune.example/", "arabic", "e"), "https://www.talune.example/ar/?e");
    // The directory goes in front of an existing path, giving /fr/game/ and not /game/fr/. English
    // has no directory of its own, and a host without a closing slash gets one.
    EXPECT_EQ(webSiteLink("https://www.talune.example/game/", "french", "e"), "https://www.talune.example/fr/game/?e");
    EXPECT_EQ(webSiteLink("https://www.talune.example", "french", "e"), "https://www.talune.example/fr/?e");
}

} // namespace
