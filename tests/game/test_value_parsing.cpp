/*
 * Checks how Main turns text into whole numbers and decimals, and what it reports when the text is
 * malformed. A conversion returns a usable number in any case; for bad text it also sends an event
 * whose name ends in the text, and stores a marker under that name in the settings so that the
 * same text is reported once. The static gate AnalyticsEventSetBussy decides whether events reach
 * the analytics service, and the fixture opens it before each test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "game/mainScripts/Main.h"
#include "game/mainScripts/ValueParsing.h"
#include "game_test_support.h"

using namespace talune;
using talune::testing::InstalledPlatform;
using Events = std::vector<std::string>;

namespace {

struct ParsingTest : ::testing::Test {
    // The gate is static and outlives a test, so one that closes it would otherwise silence the
    // events of the next.
    void SetUp() override { Main::AnalyticsEventSetBussy = false; }
    InstalledPlatform platform;
};

// The events are listed in the order they are sent. An empty text means that no value was passed
// at all, which is not the same input as "".
struct IntCase {
    std::optional<std::string> text;
    std::int32_t expected;
    Events events;
};

// Names the case in test output.
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.text.value_or("(none)"); }

class SetInteCases : public ParsingTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(SetInteCases, GiveTheDigitsAndReportBadTextOnce) {
    const IntCase& c = GetParam();
    // The view points into the string of the test parameter, which outlives both calls.
    const auto arg = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_EQ(Main::SetInte(arg), c.expected);
    EXPECT_EQ(Main::SetInte(arg), c.expected);
    // The second call finds every marker set and reports nothing more.
    EXPECT_EQ(platform->analytics().events(), c.events);
    for (const std::string& event : c.events) EXPECT_EQ(platform.settings().getInt(event), 1) << event;
}

// Signs and letters are dropped and the remaining digits are joined, so "-5" gives 5 and "1e3"
// gives 13. A single point cuts off the fraction: "4.99" gives 4. When no number can be made the
// result is 0 and a second event follows the 01 event: 03 for "." or several points, 04 for a
// value above 2147483647. Missing text and "" share one event name.
INSTANTIATE_TEST_SUITE_P(Values, SetInteCases, ::testing::Values(
    IntCase{"12", 12, {}},
    IntCase{"007", 7, {}},
    IntCase{" +42 ", 42, {}},
    IntCase{"-5", 5, {}},
    IntCase{"2147483647", 2147483647, {}},
    IntCase{"4.99", 4, {"SetInte_int_TryParse014.99"}},
    IntCase{"12px", 12, {"SetInte_int_TryParse0112px"}},
    IntCase{"1e3", 13, {"SetInte_int_TryParse011e3"}},
    IntCase{"", 0, {"SetInte_int_TryParse01"}},
    IntCase{std::nullopt, 0, {"SetInte_int_TryParse01"}},
    IntCase{".", 0, {"SetInte_int_TryParse01.", "SetInte_int_TryParse03."}},
    IntCase{"1.2.3", 0, {"SetInte_int_TryParse011.2.3", "SetInte_int_TryParse031.2.3"}},
    IntCase{"99999999999", 0, {"SetInte_int_TryParse0199999999999", "SetInte_int_TryParse0499999999999"}},
    IntCase{"2147483648", 0, {"SetInte_int_TryParse012147483648", "SetInte_int_TryParse042147483648"}},
    IntCase{"3000000000.5", 0, {"SetInte_int_TryParse013000000000.5", "SetInte_int_TryParse043000000000.5"}}));

// The marker belongs to the text and not to the function: "abd" is still reported after "abc",
// while the repeated "abc" is not.
TEST_F(ParsingTest, EveryBadTextHasItsOwnMarker) {
    Main::SetInte("abc");
    Main::SetInte("abd");
    Main::SetInte("abc");
    EXPECT_EQ(platform->analytics().events(), (Events{"SetInte_int_TryParse01abc", "SetInte_int_TryParse01abd"}));
}

struct FloatCase {
    std::optional<std::string> text;
    float expected;
    bool reported;
};

// Names the case in test output.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text.value_or("(none)"); }

class SetFloaCases : public ParsingTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(SetFloaCases, GiveTheDigitsAndPointsAndReportBadTextOnce) {
    const FloatCase& c = GetParam();
    const auto arg = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_FLOAT_EQ(Main::SetFloa(arg), c.expected);
    EXPECT_FLOAT_EQ(Main::SetFloa(arg), c.expected);
    // Decimals have a single event, so a flag is enough. Missing text is reported with nothing
    // after the 05.
    const Events expected = c.reported ? Events{"SetFloa_float_TryParse05" + c.text.value_or("")} : Events{};
    EXPECT_EQ(platform->analytics().events(), expected);
}

// Whether a text is reported and what it yields are separate questions. " 1.5e2 " is a well-formed
// decimal and goes unreported, yet dropping the "e" gives 1.52. "2,5" is reported and gives 25,
// because the comma is dropped as well.
INSTANTIATE_TEST_SUITE_P(Values, SetFloaCases, ::testing::Values(
    FloatCase{"0.5", 0.5f, false},
    FloatCase{"-0.5", 0.5f, false},
    FloatCase{".5", 0.5f, false},
    FloatCase{"5.", 5.0f, false},
    FloatCase{" 1.5e2 ", 1.52f, false},
    FloatCase{"2,5", 25.0f, true},
    FloatCase{"1.2.3", 0.0f, true},
    FloatCase{"abc", 0.0f, true},
    FloatCase{"", 0.0f, true},
    FloatCase{std::nullopt, 0.0f, true},
    FloatCase{"1e", 1.0f, true}));

TEST(StandardSyntax, IntegerAndDecimalChecks) {
    for (const char* good : {"0", "-0", "+7", " 12 ", "\t-2147483648\n"}) EXPECT_TRUE(isStandardInt32(good)) << good;
    // The last two numbers lie one step outside the 32-bit range on either side. The final entry
    // uses Arabic digits, which do not count as digits here.
    for (const char* bad : {"", " ", "+", "1 2", "0x10", "1.0", "2147483648", "-2147483649", "١٢"})
        EXPECT_FALSE(isStandardInt32(bad)) << bad;
    for (const char* good : {"1", "-1.5", "+.5", "5.", "1e10", "1.5E-3", " 2 "})
        EXPECT_TRUE(isStandardDecimal(good)) << good;
    for (const char* bad : {"", ".", "e5", "1e", "1e+", "1.2.3", "2,5", "inf", "nan", "1 .5"})
        EXPECT_FALSE(isStandardDecimal(bad)) << bad;
}

TEST_F(ParsingTest, EventsBeforeTheServicesAreReadyAreDroppedButMarked) {
    Main::AnalyticsEventSetBussy = true;
    EXPECT_EQ(Main::SetInte("7x"), 7);
    EXPECT_TRUE(platform->analytics().events().empty());
    // The marker is stored even though the event went nowhere, so opening the gate later does not
    // bring the report back for this text.
    EXPECT_EQ(platform.settings().getInt("SetInte_int_TryParse017x"), 1);
    Main::AnalyticsEventSetBussy = false;
    Main::SetInte("7x");
    EXPECT_TRUE(platform->analytics().events().empty());
}

TEST_F(ParsingTest, AdvertEventsTakeTheAdvertModeAsPrefix) {
    Main::AnalyticsEventSet("_ads_show");
    // The first event was sent without a mode name and stays bare. From here on the name is put
    // before the advert event, while "step_12" keeps its own form.
    Main::adsModeName = "cardMode";
    Main::AnalyticsEventSet("_ads_show");
    Main::AnalyticsEventSet("step_12");
    EXPECT_EQ(platform->analytics().events(), (Events{"_ads_show", "cardMode_ads_show", "step_12"}));
}

TEST_F(ParsingTest, GuardEventsAreLoggedEvenWhileTheGateIsClosed) {
    // The log capture has to exist before the event is set, or the line would be missed.
    talune::testing::LogLines log;
    Main::AnalyticsEventSetBussy = true;
    Main::AnalyticsEventSet("error_catch_20231231425");
    EXPECT_TRUE(log.hasDebug("error_catch_20231231425"));
    EXPECT_TRUE(platform->analytics().events().empty());
}

} // namespace
