/*
 * Builds the SQL for the tables, the counters and the operator's summary, and runs it through the
 * execute and query that a backend supplies. Results come back as rows of text, which number turns
 * into integers. The summary is worked out from the raw reports at each call, with a copy of the
 * game identified by its device hash. openStore picks the backend from the form of the database
 * string.
 */
#include "server/SqlStore.h"

#include <charconv>

namespace talune::server {
namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kActiveDays = 7;

// Text that is empty, not a number or too large for 64 bits leaves the value at 0; digits before
// other text still count, so "12x" gives 12.
std::int64_t number(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

// The idColumn text is pasted in as the column's type and key. Ids must grow with each insert,
// because groups takes a device's highest id as its latest report.
void SqlStore::createSchema(const std::string& idColumn) {
    execute("CREATE TABLE IF NOT EXISTS reports (id " + idColumn +
            ", received_at BIGINT NOT NULL, device_hash TEXT NOT NULL, platform TEXT NOT NULL,"
            " timezone TEXT NOT NULL, progress INTEGER NOT NULL, version TEXT NOT NULL, system TEXT NOT NULL,"
            " language TEXT NOT NULL, is_new INTEGER NOT NULL, device_language TEXT NOT NULL)");
    // No index on the device: reports only ever go to the end of the table, so a batch
    // touches a handful of pages; an index keyed by a hash would touch one page per report.
    // The report command reads everything once and sorts as it goes.
    execute("CREATE TABLE IF NOT EXISTS builds (platform TEXT NOT NULL, version TEXT NOT NULL,"
            " PRIMARY KEY (platform, version))");
    execute("CREATE TABLE IF NOT EXISTS rejected_queries (day BIGINT PRIMARY KEY, count BIGINT NOT NULL)");
}

// Adds to the day's row rather than replacing it: a stored 5 and a count of 3 leave 8.
void SqlStore::countRejected(std::int64_t day, std::int64_t count) {
    // Both numbers are the server's own, never text from a query.
    execute("INSERT INTO rejected_queries (day, count) VALUES (" + std::to_string(day) + ", " + std::to_string(count) +
            ") ON CONFLICT (day) DO UPDATE SET count = rejected_queries.count + excluded.count");
}

std::vector<std::pair<std::string, std::string>> SqlStore::knownBuilds() {
    std::vector<std::pair<std::string, std::string>> builds;
    for (auto& row : query("SELECT platform, version FROM builds ORDER BY platform, version"))
        builds.emplace_back(std::move(row[0]), std::move(row[1]));
    return builds;
}

// The answer is dropped; a store that cannot reply shows itself by the exception from query.
void SqlStore::check() { query("SELECT 1"); }

std::int64_t SqlStore::single(const std::string& sql) {
    const Rows rows = query(sql);
    return rows.empty() || rows[0].empty() ? 0 : number(rows[0][0]);
}

// The column name goes into the SQL as it is, so it must be a fixed name from the code, never
// outside text. Equal counts are ordered by value, which keeps the output stable.
std::vector<GroupCount> SqlStore::groups(const std::string& column, std::int64_t activeSince) {
    // A copy counts under the value of its latest report: a copy that updated counts once,
    // under its new version.
    const Rows rows = query(
        "SELECT r." + column + ", COUNT(*), SUM(CASE WHEN r.received_at >= " + std::to_string(activeSince) +
        " THEN 1 ELSE 0 END) FROM reports r JOIN (SELECT MAX(id) AS id FROM reports GROUP BY device_hash) latest"
        " ON r.id = latest.id GROUP BY r." + column + " ORDER BY COUNT(*) DESC, r." + column);
    std::vector<GroupCount> counts;
    for (const auto& row : rows) counts.push_back({row[0], number(row[1]), number(row[2])});
    return counts;
}

Summary SqlStore::summary(std::int64_t now) {
    Summary summary;
    const std::string day = std::to_string(kSecondsPerDay);
    // Integer division turns seconds into day numbers, so 172805 falls on day 2. A device first
    // seen on day 3 and again on day 5 adds an install and a copy to day 3, but only a copy to day
    // 5. The left join keeps days without installs, as 0; days without reports have no row.
    const Rows days = query(
        "SELECT active.day, COALESCE(firsts.installs, 0), active.copies FROM"
        " (SELECT received_at / " + day + " AS day, COUNT(DISTINCT device_hash) AS copies FROM reports"
        "  GROUP BY received_at / " + day + ") active LEFT JOIN"
        " (SELECT first_day AS day, COUNT(*) AS installs FROM"
        "   (SELECT MIN(received_at) / " + day + " AS first_day FROM reports GROUP BY device_hash) f"
        "  GROUP BY first_day) firsts ON firsts.day = active.day ORDER BY active.day");
    for (const auto& row : days) summary.days.push_back({number(row[0]), number(row[1]), number(row[2])});
    const std::int64_t activeSince = now - kActiveDays * kSecondsPerDay;
    summary.languages = groups("language", activeSince);
    summary.platforms = groups("platform", activeSince);
    summary.versions = groups("version", activeSince);
    // Takes the highest progress a device ever reported, not its latest, so a game started over
    // does not lower it.
    for (const auto& row : query("SELECT furthest, COUNT(*) FROM (SELECT MAX(progress) AS furthest FROM reports"
                                 " GROUP BY device_hash) f GROUP BY furthest ORDER BY furthest"))
        summary.furthestSteps.push_back({static_cast<std::int32_t>(number(row[0])), number(row[1])});
    summary.reports = single("SELECT COUNT(*) FROM reports");
    summary.rejected = single("SELECT COALESCE(SUM(count), 0) FROM rejected_queries");
    return summary;
}

// The match is exact and in lower case; whatever fails it is opened as a SQLite path.
bool isPostgresAddress(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<ReportStore> openStore(const std::string& database) {
    if (isPostgresAddress(database)) return openPostgresStore(database);
    return openSqliteStore(database);
}

} // namespace talune::server
