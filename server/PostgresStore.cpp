// The shared store for several server instances behind a load balancer: PostgreSQL
// through libpq. Every value from a report goes as a parameter, never into the SQL text.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "server/SqlStore.h"

namespace talune::server {
namespace {

constexpr std::size_t kReportColumns = 10;
// A statement holds at most 65,535 parameters; batches go in chunks well below that.
constexpr std::size_t kRowsPerStatement = 1000;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq waits for a connection for ever unless told otherwise: a database host that takes
// the connection and never answers would hold the server's start without a word.
constexpr const char* kDefaultConnectSeconds = "10";

PGconn* connect(const std::string& conninfo) {
    // Keywords later in the list win, so an address or PGCONNECT_TIMEOUT that names its
    // own wait keeps it.
    const char* noWait = std::getenv("PGCONNECT_TIMEOUT");
    const char* keywords[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {kDefaultConnectSeconds, conninfo.c_str(), nullptr};
    const int first = noWait && *noWait ? 1 : 0;
    return PQconnectdbParams(keywords + first, values + first, 1);
}

class PostgresStore final : public SqlStore {
public:
    explicit PostgresStore(std::string conninfo) : conninfo_(std::move(conninfo)), connection_(connect(conninfo_)) {
        if (PQstatus(connection_) != CONNECTION_OK) {
            const std::string why = PQerrorMessage(connection_);
            PQfinish(connection_);
            throw StorageError("postgresql: cannot connect: " + why);
        }
        execute("SET client_min_messages = warning");
        createSchema("BIGSERIAL PRIMARY KEY");
    }
    ~PostgresStore() override { PQfinish(connection_); }

    void record(const std::vector<StoredReport>& reports) override {
        execute("BEGIN");
        try {
            for (std::size_t start = 0; start < reports.size(); start += kRowsPerStatement)
                insertChunk(reports, start, std::min(reports.size(), start + kRowsPerStatement));
            execute("COMMIT");
        } catch (...) {
            Result(PQexec(connection_, "ROLLBACK"), PQclear);
            throw;
        }
    }

    std::unique_ptr<ReportStore> openAnother() const override { return std::make_unique<PostgresStore>(conninfo_); }

    // A health check that meets a connection the database cut asks once more on a new one:
    // the database answers, so the server is healthy.
    void check() override {
        try {
            SqlStore::check();
        } catch (const StorageError&) {
            SqlStore::check();
        }
    }

protected:
    void execute(const std::string& sql) override {
        reconnectIfLost();
        checked(PQexec(connection_, sql.c_str()));
    }

    Rows query(const std::string& sql) override {
        reconnectIfLost();
        const Result result = checked(PQexec(connection_, sql.c_str()));
        Rows rows(static_cast<std::size_t>(PQntuples(result.get())));
        for (int r = 0; r < PQntuples(result.get()); ++r)
            for (int c = 0; c < PQnfields(result.get()); ++c)
                rows[static_cast<std::size_t>(r)].emplace_back(PQgetvalue(result.get(), r, c));
        return rows;
    }

private:
    // A database restarted or a connection cut fails the statement that meets it and leaves
    // the connection dead: the next statement connects again, so that one failure is all
    // the server sees of a restart (the reports of that batch are tried again alone).
    void reconnectIfLost() {
        if (PQstatus(connection_) == CONNECTION_OK) return;
        // At most one try a second: a database host that is gone takes the whole connect
        // wait to refuse, and the reports of a failed batch, each tried alone, must not
        // each wait that long.
        const auto now = std::chrono::steady_clock::now();
        if (now < nextConnectTry_) throw StorageError("postgresql: the connection is lost; connecting again shortly");
        nextConnectTry_ = now + std::chrono::seconds(1);
        PQreset(connection_);
        if (PQstatus(connection_) != CONNECTION_OK)
            throw StorageError(std::string("postgresql: cannot connect again: ") + PQerrorMessage(connection_));
        checked(PQexec(connection_, "SET client_min_messages = warning"));
    }

    Result checked(PGresult* raw) {
        Result result(raw, PQclear);
        const ExecStatusType status = PQresultStatus(raw);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw StorageError(std::string("postgresql: ") + PQerrorMessage(connection_));
        return result;
    }

    void insertChunk(const std::vector<StoredReport>& reports, std::size_t begin, std::size_t end) {
        std::vector<std::string> values;
        values.reserve((end - begin) * kReportColumns);
        std::string reportSql = "INSERT INTO reports (received_at, device_hash, platform, timezone, progress, version,"
                                " system, language, is_new, device_language) VALUES ";
        std::string buildSql = "INSERT INTO builds (platform, version) VALUES ";
        for (std::size_t i = begin; i < end; ++i) {
            const StoredReport& r = reports[i];
            const std::size_t first = values.size() + 1;
            for (std::string value : {std::to_string(r.receivedAt), r.deviceHash, r.status.platform, r.status.timezone,
                                      std::to_string(r.status.progress), r.status.version, r.status.system, r.status.language,
                                      std::string(r.status.isNew ? "1" : "0"), r.status.deviceLanguage})
                values.push_back(std::move(value));
            reportSql.append(i == begin ? "(" : ", (");
            for (std::size_t c = 0; c < kReportColumns; ++c)
                reportSql.append(c ? ", $" : "$").append(std::to_string(first + c));
            reportSql.append(")");
            buildSql.append(i == begin ? "" : ", ")
                .append("($" + std::to_string(first + 2) + ", $" + std::to_string(first + 5) + ")");
        }
        std::vector<const char*> pointers;
        pointers.reserve(values.size());
        for (const std::string& value : values) pointers.push_back(value.c_str());
        const int count = static_cast<int>(pointers.size());
        checked(PQexecParams(connection_, reportSql.c_str(), count, nullptr, pointers.data(), nullptr, nullptr, 0));
        // Every parameter is sent, so the numbering matches; the unused ones are typed text.
        buildSql.append(" ON CONFLICT DO NOTHING");
        std::vector<Oid> types(pointers.size(), 25);
        checked(PQexecParams(connection_, buildSql.c_str(), count, types.data(), pointers.data(), nullptr, nullptr, 0));
    }

    std::string conninfo_;
    PGconn* connection_;
    std::chrono::steady_clock::time_point nextConnectTry_;
};

} // namespace

std::unique_ptr<ReportStore> openPostgresStore(const std::string& conninfo) {
    return std::make_unique<PostgresStore>(conninfo);
}

} // namespace talune::server
