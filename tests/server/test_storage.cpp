#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "engine/testing/ScratchFolder.h"
#include "postgres_cluster.h"
#include "server/ReportWriter.h"
#include "server/Storage.h"

using namespace talune::server;
using talune::testing::PostgresCluster;

namespace {

constexpr std::int64_t kDay = 86400;
// An exact multiple of kDay, so it is the first second of day 20000: kToday - 1 already belongs to
// the day before.
constexpr std::int64_t kToday = 20'000 * kDay;  // a day in 2024

// Fills in the fields a test does not care about, in the form decoding gives them: upper case,
// with an underscore for the space in the system name.
StoredReport reportOf(std::string device, std::int64_t at, std::string language, std::string version, std::int32_t progress) {
    StoredReport r;
    r.receivedAt = at;
    r.deviceHash = std::move(device);
    r.status.platform = "ANDROID";
    r.status.timezone = "EUROPE/BERLIN";
    r.status.progress = progress;
    r.status.version = std::move(version);
    r.status.system = "ANDROID_14";
    r.status.language = std::move(language);
    r.status.isNew = true;
    r.status.deviceLanguage = "GERMAN";
    return r;
}

enum class Backend { Sqlite, Postgres };
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Sqlite ? "sqlite" : "postgresql"); }

class Storage : public ::testing::TestWithParam<Backend> {
protected:
    // GTEST_SKIP returns from SetUp and GoogleTest then leaves out the test body, so a machine
    // without PostgreSQL skips these tests and does not fail them.
    void SetUp() override {
        if (GetParam() == Backend::Postgres) {
            if (!PostgresCluster::available())
                GTEST_SKIP() << "PostgreSQL 15 is not installed (Debian package postgresql); tools/setup.sh installs it";
            // The cluster is created for PostgreSQL tests only; with SQLite the optional stays
            // empty.
            cluster_.emplace();
            database_ = cluster_->address();
        } else {
            database_ = (folder_ / "reports.sqlite").string();
        }
    }
    // A new store on the same database with each call, which lets a test check what was really
    // written and not what one connection remembers.
    std::unique_ptr<ReportStore> open() const { return openStore(database_); }

    engine::ScratchFolder folder_;
    std::optional<PostgresCluster> cluster_;
    // Either a file path or a PostgreSQL address; openStore chooses the backend from this text
    // alone.
    std::string database_;
};

TEST_P(Storage, CountsCopiesPerDayByTheirLatestReportAndTheFunnelByTheirFurthestStep) {
    const auto store = open();
    // Copies a and b both start two days before today, at steps 10 and 3.
    store->record({reportOf("a", kToday - 2 * kDay, "GERMAN", "2.0", 10), reportOf("b", kToday - 2 * kDay, "GERMAN", "2.0", 3)});
    // Copy a reports twice on this day, first at step 40 and then at 12, so its latest report and
    // its furthest step come from different rows.
    store->record({reportOf("a", kToday - kDay + 5, "FRENCH", "3.0.0", 40),  // a changed language and updated
                   reportOf("c", kToday - kDay + 9, "ARABIC", "3.0.0", 40),
                   reportOf("a", kToday - kDay + 60, "FRENCH", "3.0.0", 12)});  // a later slot, lower step
    // Takes a day number, here 20000, where the reports carry seconds. The two calls for one day
    // add up to 3.
    store->countRejected(kToday / kDay, 2);
    store->countRejected(kToday / kDay, 1);

    // Read through a second connection, as the report command does.
    const Summary s = open()->summary(kToday);
    EXPECT_EQ(s.reports, 5);
    EXPECT_EQ(s.rejected, 3);
    // Two entries only: today has refused queries but no reports, and does not appear.
    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[0].day, kToday / kDay - 2);
    EXPECT_EQ(s.days[0].installs, 2);
    EXPECT_EQ(s.days[0].active, 2);
    EXPECT_EQ(s.days[1].installs, 1);  // c only; a was installed before
    // a and c; the two reports a sent that day count once.
    EXPECT_EQ(s.days[1].active, 2);

    // Each language has one copy, and the expected order among equals is alphabetical.
    ASSERT_EQ(s.languages.size(), 3u);
    EXPECT_EQ(s.languages[0].value, "ARABIC");
    EXPECT_EQ(s.languages[0].copies, 1);
    EXPECT_EQ(s.languages[1].value, "FRENCH");
    EXPECT_EQ(s.languages[2].value, "GERMAN");
    EXPECT_EQ(s.languages[2].copies, 1);  // b alone: a counts under its latest report
    ASSERT_EQ(s.versions.size(), 2u);
    EXPECT_EQ(s.versions[0].value, "3.0.0");
    // a and c. Copy a moved from 2.0 to 3.0.0 and counts under its latest version only, which
    // leaves b alone on 2.0.
    EXPECT_EQ(s.versions[0].copies, 2);
    EXPECT_EQ(s.versions[0].active, 2);
    EXPECT_EQ(s.platforms.at(0).copies, 3);

    ASSERT_EQ(s.furthestSteps.size(), 2u);
    EXPECT_EQ(s.furthestSteps[0].step, 3);
    // Copies whose furthest step this is: b stopped at 3, while a (the highest of 10, 40 and 12)
    // and c stopped at 40. The numbers add up to the three copies.
    EXPECT_EQ(s.furthestSteps[0].stopped, 1);
    EXPECT_EQ(s.furthestSteps[1].step, 40);  // a's furthest step, not its latest
    EXPECT_EQ(s.furthestSteps[1].stopped, 2);
}

TEST_P(Storage, KeepsAnyTextAsSentAndNamesEachBuildOnce) {
    const auto store = open();
    // The text would end a statement if it were pasted into SQL, so this passes only when values
    // are kept apart from the statement.
    StoredReport odd = reportOf("x", kToday, "'; DROP TABLE reports; --", "3.0.0", 1);
    // Mixes two scripts with a backslash and the placeholder forms $1, ? and %s, which must be
    // stored as plain text.
    odd.status.system = "\u0623\u0646\u062f\u0631\u0648\u064a\u062f \u64cd\u4f5c\u7cfb\u7edf $1 ? %s \\";
    odd.status.platform = "IOS";
    store->record({odd, reportOf("y", kToday, "GERMAN", "3.0.0", 1), reportOf("z", kToday, "GERMAN", "2.0", 1)});
    // A second report of a build already known, which must not list it twice.
    store->record({reportOf("y", kToday + 1, "GERMAN", "3.0.0", 2)});
    const Summary s = store->summary(kToday);
    EXPECT_EQ(s.reports, 4);
    bool found = false;
    for (const GroupCount& g : s.languages) found = found || g.value == odd.status.language;
    EXPECT_TRUE(found);
    const auto builds = store->knownBuilds();
    using Build = std::pair<std::string, std::string>;
    // Four reports give three builds, in order of platform and then version.
    EXPECT_EQ(builds, (std::vector<Build>{{"ANDROID", "2.0"}, {"ANDROID", "3.0.0"}, {"IOS", "3.0.0"}}));
    // A failed check is reported by an exception, so simply returning is the success.
    store->check();
}

// SQLite takes any bytes as text, so only PostgreSQL can refuse one report of a batch.
class PostgresStorage : public Storage {};

TEST_P(PostgresStorage, ABatchIsStoredWholeOrNotAtAll) {
    const auto store = open();
    store->record({reportOf("a", kToday, "GERMAN", "3.0.0", 1)});
    StoredReport broken = reportOf("b", kToday, "GERMAN", "3.0.0", 1);
    broken.status.system = "\xff\xfe";  // not UTF-8, which the database's text refuses
    // The good report c stands before the broken one. Without a transaction around the batch it
    // would stay behind and the count below would be 2.
    EXPECT_THROW(store->record({reportOf("c", kToday, "GERMAN", "3.0.0", 1), broken}), StorageError);
    EXPECT_EQ(store->summary(kToday).reports, 1);
    // PostgreSQL refuses further statements in a failed transaction until it is rolled back, so
    // this also proves that the rollback took place.
    store->record({reportOf("d", kToday, "GERMAN", "3.0.0", 1)});  // the connection is usable again
    EXPECT_EQ(store->summary(kToday).reports, 2);
}

TEST_P(PostgresStorage, ARestartOfTheDatabaseLosesNoReport) {
    Metrics metrics;
    // The writer takes over the store, so later reads in this test open their own.
    ReportWriter writer(open(), metrics);
    // Turns the writer's callback into a plain result: get() blocks until the outcome is known, so
    // each report is settled before the next step of the test.
    const auto submit = [&writer](const std::string& device) {
        std::promise<bool> stored;
        writer.submit(reportOf(device, kToday, "GERMAN", "3.0.0", 1), [&stored](bool ok) { stored.set_value(ok); });
        return stored.get_future().get();
    };
    EXPECT_TRUE(submit("before"));
    // Cuts the connection the writer holds; the next submit has to notice and connect again
    // without losing its report.
    cluster_->restart();
    EXPECT_TRUE(submit("after")) << "the connection the restart cut was never made again";
    EXPECT_TRUE(submit("later"));
    EXPECT_EQ(open()->summary(kToday).reports, 3);

    // Opened before the restart on purpose, so the check meets a dead connection and has to
    // replace it.
    const auto health = open();
    cluster_->restart();
    EXPECT_NO_THROW(health->check()) << "a health check said the restarted database was down";
}

// GoogleTest puts this at the end of the test name, where only letters, digits and underscores are
// allowed.
std::string backendName(const ::testing::TestParamInfo<Backend>& backend) {
    return backend.param == Backend::Sqlite ? "sqlite" : "postgresql";
}
INSTANTIATE_TEST_SUITE_P(Backends, Storage, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);
// The derived fixture needs its own instantiation, and lists PostgreSQL alone because its tests
// rely on that backend's behaviour.
INSTANTIATE_TEST_SUITE_P(Backends, PostgresStorage, ::testing::Values(Backend::Postgres), backendName);

TEST(StorageErrors, AreClearWhenTheStoreCannotBeReached) {
    // SQLite can create a missing file but not a missing folder.
    EXPECT_THROW(openStore("/nonexistent-folder/reports.sqlite"), StorageError);
    // A host that begins with a slash names a folder of local sockets, so this fails without
    // touching the network.
    EXPECT_THROW(openStore("postgresql:///postgres?host=/nonexistent-folder&connect_timeout=1"), StorageError);
}

TEST(SqliteStorage, TheLogIsCopiedIntoTheDatabaseWhileTheServerRuns) {
    engine::ScratchFolder folder;
    const auto database = folder / "reports.sqlite";
    // Must stay open until the size is checked: SQLite copies the log into the file when the last
    // connection closes, which would hide a checkpoint that does not run meanwhile.
    const auto store = openStore(database.string());
    for (int batch = 0; batch < 20; ++batch)
        store->record({reportOf("device-" + std::to_string(batch), kToday, "GERMAN", "3.0.0", batch)});
    // Until a checkpoint, the tables live in the log alone and the file holds one page.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls because the copying need not be finished when record() returns, and gives up after ten
    // seconds.
    while (std::filesystem::file_size(database) <= 4096 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(std::filesystem::file_size(database), 4096u) << "the write-ahead log is never checkpointed";
}

TEST(SqliteStorage, ADamagedOrForeignFileIsRefusedByName) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    } cases[] = {
        {"not a database", [](const auto& p) { std::ofstream(p) << std::string(8192, '\x5a'); }, "file is not a database"},
        {"another program's table",
         [](const auto& p) {
             // This is a valid SQLite file whose table has the right name but the wrong columns,
             // so opening it as a database succeeds and only a look at the columns can reveal the
             // mismatch.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE reports (x)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "no column named received_at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder per case, so one case's file is not there for the next.
        engine::ScratchFolder folder;
        const auto database = folder / "reports.sqlite";
        c.make(database);
        try {
            openStore(database.string());
            ADD_FAILURE() << "opened";
        } catch (const StorageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // The message must name the file as well as the reason, so that whoever runs the
            // server knows which one to look at.
            EXPECT_NE(std::string(e.what()).find(database.string()), std::string::npos) << e.what();
        }
    }
}

// A store that refuses every write while told to, as one on a full disk does.
class FailingStore final : public ReportStore {
public:
    // Keeps a reference and not a copy, so the test can flip the flag while the store is in use.
    // The flag must outlive the store.
    explicit FailingStore(std::atomic<bool>& failing) : failing_(failing) {}
    void record(const std::vector<StoredReport>&) override {
        if (failing_) throw StorageError("sqlite: database or disk is full");
    }
    void countRejected(std::int64_t, std::int64_t) override {}
    std::vector<std::pair<std::string, std::string>> knownBuilds() override { return {}; }
    Summary summary(std::int64_t) override { return {}; }
    void check() override {}
    // The other store shares the same flag, so both fail and recover together.
    std::unique_ptr<ReportStore> openAnother() const override { return std::make_unique<FailingStore>(failing_); }

private:
    std::atomic<bool>& failing_;
};

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ReportWriter, AFailingStoreIsLoggedOnceUntilItTakesReportsAgain) {
    // Declared before the writer, whose store refers to it, and atomic because the writer may read
    // it from another thread.
    std::atomic<bool> failing{true};
    Metrics metrics;
    std::atomic<int> refused{0}, stored{0};
    ::testing::internal::CaptureStderr();
    {
        // The inner block ends the writer before the log is read. The last report has no wait of
        // its own, so the checks below rely on the writer settling it before it is gone.
        ReportWriter writer(std::make_unique<FailingStore>(failing), metrics);
        for (int i = 0; i < 30; ++i)
            writer.submit(reportOf("d" + std::to_string(i), kToday, "GERMAN", "3.0.0", 1),
                          [&](bool ok) { (ok ? stored : refused).fetch_add(1); });
        while (refused.load() < 30) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Changed only after all 30 refusals have arrived. Earlier, some of the 30 might have been
        // stored and the exact counts below would not hold.
        failing = false;
        writer.submit(reportOf("d", kToday, "GERMAN", "3.0.0", 1), [&](bool ok) { (ok ? stored : refused).fetch_add(1); });
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(stored.load(), 1);
    // The metric counts single reports, 30 of them, while the log below may hold just one error
    // line for the whole outage.
    EXPECT_EQ(metrics.reportsFailed.load(), 30u);
    EXPECT_EQ(occurrences(log, "\"level\":\"error\""), 1u) << log;
    EXPECT_NE(log.find("\"why\":\"sqlite: database or disk is full\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"event\":\"reports_stored_again\",\"not_stored_meanwhile\":\"30\""), std::string::npos) << log;
}

} // namespace
