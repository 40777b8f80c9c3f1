#pragma once
// Where reports go. The server keeps nothing between requests: every instance behind a
// load balancer writes to one store, and the report command reads from it.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/StatusReport.h"

namespace talune::server {

// A report as stored: the device only as its keyed hash, never its identifier.
struct StoredReport {
    std::int64_t receivedAt = 0;  // seconds since 1970, UTC
    std::string deviceHash;
    StatusReport status;  // its deviceId left empty
};

struct DayCount {
    std::int64_t day = 0;  // days since 1970, UTC
    std::int64_t installs = 0;  // copies whose first report came that day
    std::int64_t active = 0;    // copies that reported that day
};

struct GroupCount {
    std::string value;
    std::int64_t copies = 0;  // copies whose latest report names this value
    std::int64_t active = 0;  // of those, copies that reported in the last 7 days
};

struct StepCount {
    std::int32_t step = 0;
    std::int64_t stopped = 0;  // copies whose furthest step is this one
};

struct Summary {
    std::vector<DayCount> days;
    std::vector<GroupCount> languages, platforms, versions;
    std::vector<StepCount> furthestSteps;  // by step, only steps where a copy stands
    std::int64_t reports = 0;
    std::int64_t rejected = 0;
};

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReportStore {
public:
    virtual ~ReportStore() = default;
    // All of them in one transaction: either every report is stored or none is.
    virtual void record(const std::vector<StoredReport>& reports) = 0;
    // Queries that did not decode, counted by day; they are never stored as reports.
    virtual void countRejected(std::int64_t day, std::int64_t count) = 0;
    // The (platform, version) pairs reports have named.
    virtual std::vector<std::pair<std::string, std::string>> knownBuilds() = 0;
    virtual Summary summary(std::int64_t now) = 0;
    // Throws StorageError when the store cannot answer.
    virtual void check() = 0;
    // A store for another thread, on its own connection.
    virtual std::unique_ptr<ReportStore> openAnother() const = 0;
};

// "postgresql://..." or "postgres://..." (libpq; a password belongs in the environment's
// PGPASSWORD or a .pgpass file, not in the address); anything else is an SQLite file path.
std::unique_ptr<ReportStore> openStore(const std::string& database);
bool isPostgresAddress(const std::string& database);

} // namespace talune::server
