// The shared store for several server instances behind a load balancer: PostgreSQL
// through libpq. Every value from a report goes as a parameter, never into the SQL text.
#include <libpq-fe.h>

#include <algorithm>

#include "server/SqlStore.h"

namespace talune::server {
namespace {

constexpr std::size_t kReportColumns = 10;
// A statement holds at most 65,535 parameters; batches go in chunks well below that.
constexpr std::size_t kRowsPerStatement = 1000;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

class PostgresStore final : public SqlStore {
public:
    explicit PostgresStore(std::string conninfo) : conninfo_(std::move(conninfo)), connection_(PQconnectdb(conninfo_.c_str())) {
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

protected:
    void execute(const std::string& sql) override { checked(PQexec(connection_, sql.c_str())); }

    Rows query(const std::string& sql) override {
        const Result result = checked(PQexec(connection_, sql.c_str()));
        Rows rows(static_cast<std::size_t>(PQntuples(result.get())));
        for (int r = 0; r < PQntuples(result.get()); ++r)
            for (int c = 0; c < PQnfields(result.get()); ++c)
                rows[static_cast<std::size_t>(r)].emplace_back(PQgetvalue(result.get(), r, c));
        return rows;
    }

private:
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
};

} // namespace

std::unique_ptr<ReportStore> openPostgresStore(const std::string& conninfo) {
    return std::make_unique<PostgresStore>(conninfo);
}

} // namespace talune::server
