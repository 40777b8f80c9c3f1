#pragma once
// What the SQLite and PostgreSQL stores share: the schema and every reading query are
// plain SQL both understand; each backend brings its connection, its statements and its
// way of writing a batch.
#include <string>
#include <vector>

#include "server/Storage.h"

namespace talune::server {

class SqlStore : public ReportStore {
public:
    std::vector<std::pair<std::string, std::string>> knownBuilds() override;
    Summary summary(std::int64_t now) override;
    void check() override;
    void countRejected(std::int64_t day, std::int64_t count) override;

protected:
    using Rows = std::vector<std::vector<std::string>>;
    virtual void execute(const std::string& sql) = 0;
    virtual Rows query(const std::string& sql) = 0;
    // The schema with the backend's own auto-numbered key.
    void createSchema(const std::string& idColumn);

private:
    std::vector<GroupCount> groups(const std::string& column, std::int64_t activeSince);
    std::int64_t single(const std::string& sql);
};

std::unique_ptr<ReportStore> openSqliteStore(const std::string& path);
std::unique_ptr<ReportStore> openPostgresStore(const std::string& conninfo);

} // namespace talune::server
