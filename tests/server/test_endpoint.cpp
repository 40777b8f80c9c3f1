/*
 * Sends raw HTTP requests to an endpoint running inside the test and checks the answers, the
 * stored reports and the metrics. A query is built by the game's own code, answered by the rules
 * and stored through the writer; the checks then read the database over a connection of their own.
 * Reports are stored before the answer leaves, but the counts of refused queries reach the file
 * only when the writer stops. The last test covers the key that hashes device identifiers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/ScratchFolder.h"
#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/StatusLine.h"
#include "http_get.h"
#include "protocol/StatusScramble.h"
#include "server/Endpoint.h"

using namespace talune::server;
using talune::testing::httpRequest;

namespace {

// The placeholder host only gives webQueryAddress a base to build on; it is cut off again because
// a request line carries just path and query.
std::string queryTarget(const talune::DeviceStatus& status) {
    const std::string address = talune::webQueryAddress(
        "http://h", talune::scramble::scrambleStatusLine(talune::asciiUpperCase(talune::statusLine(status))));
    return address.substr(std::string("http://h").size());
}

// The server's parts as the program puts them together, on an SQLite file and any free port.
struct EndpointTest : ::testing::Test {
    // Opens the file anew on each call, so it reports what is stored and not what an open
    // connection still holds.
    Summary summary() { return openStore(database)->summary(0); }

    // The order is needed: each part is built from those above it, and the endpoint, which uses
    // the rules, writer, reader, key and metrics, is destroyed before them.
    engine::ScratchFolder folder;
    std::filesystem::path rulesFile = folder.write(
        "rules.conf", "[rule a]\nplatform = android\nversion = ..2.9\nupdate = store\n[rule b]\nadverts = Off\n");
    std::string database = (folder / "reports.sqlite").string();
    Metrics metrics;
    DeviceKey key{std::string(32, 'k')};
    std::unique_ptr<ReportStore> reader = openStore(database);
    ReportWriter writer{reader->openAnother(), metrics};
    RulesSource rules{rulesFile, metrics};
    Endpoint endpoint{EndpointOptions{}, rules, writer, *reader, key, metrics};
};

TEST_F(EndpointTest, AnswersAWebQueryByTheRulesAfterStoringItsReportWithTheDeviceHashed) {
    const auto reply = httpRequest(endpoint.port(), queryTarget({"android", "Device-Secret-42", "Europe/Berlin", 17,
                                                                 "2.1", "Android 9", "german", "YES", "German"}));
    EXPECT_EQ(reply.status, 200);
    // Version 2.1 lies in "..2.9", so rule a gives "update_screen#" and "#a2.1#"; rule b has no
    // conditions and adds "##Advertisements-Off##". Joined, they make the three hashes in the
    // middle.
    EXPECT_EQ(reply.body, "update_screen##a2.1###Advertisements-Off##");
    // Stored before the answer left.
    const Summary s = summary();
    EXPECT_EQ(s.reports, 1);
    EXPECT_EQ(s.furthestSteps.at(0).step, 17);
    EXPECT_EQ(s.versions.at(0).value, "2.1");

    // The identifier is nowhere in the store's files, in either case.
    writer.stop();
    // The write-ahead log is searched too, since SQLite can keep fresh rows there before they
    // reach the main file. The search text is upper case because the query was upper-cased before
    // scrambling.
    for (const char* file : {"reports.sqlite", "reports.sqlite-wal"}) {
        std::ifstream in(folder / file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str().find("DEVICE-SECRET-42"), std::string::npos) << file;
    }
}

TEST_F(EndpointTest, RefusesBadQueriesWithAnEmptyAnswerCountsThemAndStoresNothing) {
    struct Bad {
        std::string target;
        int status;
    };
    // An unreadable query, a missing one and a broken percent escape count as rejected; one byte
    // over the limit counts as oversized. The store keeps a single sum, 3 + 1 = 4.
    for (const Bad& bad : {Bad{"/talune_data_3_0_0.php?qwezz9", 400}, Bad{"/talune_data_3_0_0.php", 400},
                           Bad{"/talune_data_3_0_0.php?" + std::string(kMaxQueryBytes + 1, 'q'), 414},
                           Bad{"/talune_data_3_0_0.php?%ZZ", 400}}) {
        const auto reply = httpRequest(endpoint.port(), bad.target);
        EXPECT_EQ(reply.status, bad.status) << bad.target.substr(0, 60);
        EXPECT_EQ(reply.body, "");
    }
    EXPECT_EQ(metrics.queriesRejected.load(), 3u);
    EXPECT_EQ(metrics.queriesOversized.load(), 1u);
    writer.stop();  // flushes the counts
    const Summary s = summary();
    EXPECT_EQ(s.reports, 0);
    EXPECT_EQ(s.rejected, 4);
}

TEST_F(EndpointTest, ServesTheRemoteConfigurationHealthAndMetrics) {
    httpRequest(endpoint.port(), queryTarget({"android", "d", "UTC", 1, "2.5", "x", "english", "NO", "English"}));
    const auto config = httpRequest(endpoint.port(), "/talune_remote_config.json");
    EXPECT_EQ(config.status, 200);
    EXPECT_EQ(config.body, "{\"update_screen\": \"#a2.5#\"}\n");  // the build seen, which the rules retire

    const auto health = httpRequest(endpoint.port(), "/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "{\"status\":\"ok\",\"rules\":2}\n");

    const auto metricsText = httpRequest(endpoint.port(), "/metrics").body;
    EXPECT_NE(metricsText.find("talune_reports_recorded_total 1\n"), std::string::npos) << metricsText;
    EXPECT_NE(metricsText.find("talune_update_answers_total 1\n"), std::string::npos);
    // Three are the query, the configuration and the health request; the metrics request does not
    // count itself while its text is made.
    EXPECT_NE(metricsText.find("talune_request_seconds_count 3\n"), std::string::npos);

    EXPECT_EQ(httpRequest(endpoint.port(), "/talune_data_3_0_0.php?x", "POST").status, 405);
    EXPECT_EQ(httpRequest(endpoint.port(), "/../etc/passwd").status, 404);
}

TEST_F(EndpointTest, RequestsTheLibraryRefusesItselfLeaveAStopNothingToWaitFor) {
    const struct {
        const char* what;
        std::string headers;
        int status;
    } refused[] = {
        {"headers over the memory limit", "X-Padding: " + std::string(20'000, 'a') + "\r\n", 431},
        {"a header line without a colon", "no colon here\r\n", 400},
    };
    for (const auto& r : refused) EXPECT_EQ(httpRequest(endpoint.port(), "/health", "GET", r.headers).status, r.status) << r.what;
    EXPECT_EQ(httpRequest(endpoint.port(), queryTarget({"ios", "d", "UTC", 1, "3.0.0", "x", "english", "NO", "English"})).status, 200);

    const auto start = std::chrono::steady_clock::now();
    // A refused request still counted as open would hold the drain for its full five seconds and
    // be reported as cut off. The two second bound below tells that wait from a prompt stop.
    EXPECT_EQ(endpoint.drain(std::chrono::seconds(5)), 0u) << "requests counted as cut off that never were";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the stop waited for requests long answered";
}

TEST(DeviceKeys, AreMadeOnceKeptPrivateAndGiveStableDistinctHashes) {
    engine::ScratchFolder folder;
    const DeviceKey first = DeviceKey::load(folder.path());
    const auto mode = std::filesystem::status(folder / "server.key").permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all), std::filesystem::perms::none);
    // The second load must read the file the first one made: a new key would give each device
    // another hash and break the link to its earlier reports.
    const DeviceKey again = DeviceKey::load(folder.path());
    EXPECT_EQ(first.hash("A"), again.hash("A"));
    EXPECT_NE(first.hash("A"), first.hash("B"));
    EXPECT_NE(first.hash("A"), DeviceKey(std::string(32, 'x')).hash("A"));
    EXPECT_EQ(first.hash("A").size(), 64u);

    // A damaged key file is an error and not a reason to make a new key. The first is no hex at
    // all, the second is hex but only two bytes long.
    folder.write("bad/server.key", "not hex at all, not hex at all, not hex at all, not hex!!");
    EXPECT_THROW(DeviceKey::load(folder / "bad"), std::runtime_error);
    folder.write("short/server.key", "abcd\n");
    EXPECT_THROW(DeviceKey::load(folder / "short"), std::runtime_error);
}

} // namespace
