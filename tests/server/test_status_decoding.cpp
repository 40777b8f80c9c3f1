/*
 * Checks that decodeStatusQuery undoes what the game's own code does to a device status, and that
 * it refuses damaged queries with a fitting reason. The first half sends each sample status
 * through the real encoding steps and compares the decoded report field by field. The second half
 * starts from a good query or a hand-written line, spoils one thing and looks for a fragment of
 * the expected message. Since both sides use the shared scrambling code, a change to the format on
 * one side alone shows up here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/StatusLine.h"
#include "protocol/AnswerMarkers.h"
#include "protocol/StatusScramble.h"
#include "server/StatusReport.h"

using talune::DeviceStatus;
using talune::asciiUpperCase;
using namespace talune::server;

namespace {

// What the game puts on the wire for a status: the line, upper-cased, scrambled and
// percent-encoded into the query of its web query address.
std::string queryOf(const DeviceStatus& status) {
    const std::string address = talune::webQueryAddress(
        "http://127.0.0.1:1", talune::scramble::scrambleStatusLine(asciiUpperCase(talune::statusLine(status))));
    // The question mark belongs to the searched text, so skipping its length leaves the bare
    // query, without path or separator.
    const std::string path = std::string(talune::markers::kQueryPath) + "?";
    return address.substr(address.find(path) + path.size());
}

struct StatusCase {
    const char* name;
    DeviceStatus status;
};
// GoogleTest finds this overload and prints the short name for a failed case, in place of the raw
// bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class DecodingTheGamesLine : public ::testing::TestWithParam<StatusCase> {};

// The fields do not come back letter for letter: text is expected in upper case, and two fields
// need the conversions made below.
TEST_P(DecodingTheGamesLine, GivesBackEveryFieldAsTheGameSentIt) {
    const DeviceStatus& sent = GetParam().status;
    const StatusReport report = decodeStatusQuery(queryOf(sent));
    // Spaces in the system name arrive as underscores, so "Android 14" is expected as
    // "ANDROID_14". The other fields get no such replacement.
    std::string system = sent.system;
    for (char& c : system)
        if (c == ' ') c = '_';
    EXPECT_EQ(report.platform, asciiUpperCase(sent.platform));
    EXPECT_EQ(report.deviceId, asciiUpperCase(sent.deviceId));
    EXPECT_EQ(report.timezone, asciiUpperCase(sent.timezone));
    EXPECT_EQ(report.progress, sent.progress);
    EXPECT_EQ(report.version, asciiUpperCase(sent.version));
    EXPECT_EQ(report.system, asciiUpperCase(system));
    EXPECT_EQ(report.language, asciiUpperCase(sent.language));
    // The game sends YES or NO as text, while the report holds a bool.
    EXPECT_EQ(report.isNew, sent.isNew == "YES");
    EXPECT_EQ(report.deviceLanguage, asciiUpperCase(sent.deviceLanguage));
}

// The values follow the order of DeviceStatus: platform, device id, time zone, progress, version,
// system, language, new or not, device language. The cases with # and $ matter because "#$"
// separates fields on the wire, so such characters inside a field must not move its borders.
INSTANTIATE_TEST_SUITE_P(Lines, DecodingTheGamesLine, ::testing::Values(
    StatusCase{"plain", {"android", "a1b2c3", "Europe/Berlin", 42, "3.0.0", "Android 14", "german", "YES", "German"}},
    StatusCase{"no_progress", {"pc", "x", "UTC", 0, "3.0.0", "Debian GNU/Linux 12", "english", "NO", "English"}},
    StatusCase{"every_coded_character",
               {"ios", "ID-9'x", "America/Argentina/Buenos_Aires", 701, "3.0.0-rc.1", "iOS 17.1 (a\\b) 'x'", "spanish",
                "NO", "Spanish"}},
    StatusCase{"empty_fields", {"pc", "", "", 0, "", "", "", "YES", ""}},
    StatusCase{"arabic", {"android", "d", "Asia/Riyadh", 7, "3.0.0", "\u0623\u0646\u062f\u0631\u0648\u064a\u062f 13",
                          "arabic", "YES", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"}},
    StatusCase{"persian_and_cjk", {"ios", "\u8bbe\u5907", "Asia/Tehran", 3, "3.0.0", "\u64cd\u4f5c\u7cfb\u7edf 17",
                                   "chine", "NO", "\u4e2d\u6587 \u0641\u0627\u0631\u0633\u06cc"}},
    // The separator, its halves and the escape character inside fields, at either end too.
    StatusCase{"separators_inside_fields",
               {"pc", "#$", "Europe/#$Paris", 5, "3.0#", "$Linux #$ 6#", "french", "NO", "fr#\\$\\"}},
    StatusCase{"separator_halves_at_field_edges", {"pc", "id#", "$zone#", 9, "$", "#", "#", "YES", "$"}},
    StatusCase{"url_characters", {"android", "a%20b&c=d?e#f+g", "Etc/GMT+3", 12, "3.0.0", "100% sure; ok/\"q\"",
                                  "thai", "NO", "Thai"}}));

TEST(DecodingQueries, RefuseWhatTheGameNeverSendsSayingWhy) {
    // The starting point for the cases that damage an encoded query by cutting or adding
    // characters.
    const std::string good = queryOf({"pc", "x", "UTC", 1, "3.0.0", "Linux", "english", "YES", "English"});
    struct Bad {
        std::string query;
        // A fragment of the expected message, enough to tell which check refused the query.
        const char* reason;
    };
    // Scrambles a hand-written line correctly, so the outer coding is valid and the refusal has to
    // come from the contents.
    const auto scrambled = [](const std::string& line) { return talune::scramble::scrambleStatusLine(line); };
    // A case should break one rule only. Putting %FF in front adds one character, so the number
    // after "zz" is raised by one to keep the count right and leave the bad byte as the fault. The
    // bytes ED A0 80 encode a surrogate, which UTF-8 forbids, and 99999999999 is beyond a 32-bit
    // integer.
    for (const Bad& bad : {
             Bad{"", "empty"},
             Bad{std::string(kMaxQueryBytes + 1, 'q'), "longer than"},
             Bad{good + "%2", "percent escape"},
             Bad{"%zz" + good, "percent escape"},
             Bad{"%FF" + good.substr(0, good.find("zz")) + "zz" + std::to_string(std::stoi(good.substr(good.find("zz") + 2)) + 1),
                 "not clean UTF-8"},
             Bad{scrambled("PC#$X#$UTC#$1#$3#$L\x01#$E#$YES#$E"), "not clean UTF-8"},
             Bad{scrambled("PC#$X#$UTC#$1#$3#$\xED\xA0\x80#$E#$YES#$E"), "not clean UTF-8"},
             Bad{good.substr(0, good.size() - 1), "character count"},
             Bad{good.substr(0, good.find("zz")), "no end code"},
             Bad{scrambled("PC#$X#$UTC#$1#$3#$L#$E#$YES"), "8 fields"},
             Bad{scrambled("PC#$X#$UTC#$1#$3#$L#$E#$YES#$E#$MORE"), "more than 9"},
             Bad{scrambled("PC#$X#$UTC#$ONE#$3#$L#$E#$YES#$E"), "progress"},
             Bad{scrambled("PC#$X#$UTC#$-1#$3#$L#$E#$YES#$E"), "progress"},
             Bad{scrambled("PC#$X#$UTC#$99999999999#$3#$L#$E#$YES#$E"), "progress"},
             Bad{scrambled("PC#$X#$UTC#$1#$3#$L#$E#$MAYBE#$E"), "neither YES nor NO"},
             Bad{scrambled("PC#$X\\#$UTC#$1#$3#$L#$E#$YES#$E"), "stray backslash"},
             Bad{scrambled("#$X#$UTC#$1#$3#$L#$E#$YES#$E"), "platform is empty"},
         }) {
        try {
            decodeStatusQuery(bad.query);
            // Reached only when nothing was thrown, that is, when the bad query was accepted.
            ADD_FAILURE() << bad.reason << ": accepted";
        } catch (const QueryError& e) {
            // Another exception type is not caught here and fails the test, so refusals must be
            // QueryError.
            EXPECT_NE(std::string(e.what()).find(bad.reason), std::string::npos) << bad.reason << ": " << e.what();
        }
    }
}

} // namespace
