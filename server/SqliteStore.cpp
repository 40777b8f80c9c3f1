// The embedded store: one SQLite file in write-ahead-log mode, so readers (the report
// command, health checks) never wait for the writer and a crash loses no committed batch.
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/Log.h"
#include "server/SqlStore.h"

namespace talune::server {
namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void text(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    void integer(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void run() {
        const int result = sqlite3_step(statement_);
        sqlite3_reset(statement_);
        if (result != SQLITE_DONE) throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// About 64 MB of log in pages of 4 KB: minutes of reports at any real rate of queries,
// a second or two under the load benchmark.
constexpr int kLogFramesBeforeRestart = 16'384;

class SqliteStore final : public SqlStore {
public:
    explicit SqliteStore(std::string path) : path_(std::move(path)) {
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError("sqlite: cannot open " + path_ + ": " + why);
        }
        sqlite3_busy_timeout(db_, 10'000);
        try {
            prepare();
        } catch (const StorageError& e) {
            // Said with the file's name: a damaged or foreign file is the operator's to move.
            insertReport_.reset();
            insertBuild_.reset();
            sqlite3_close(db_);
            throw StorageError(std::string(e.what()) + " (in " + path_ + ")");
        }
    }
    ~SqliteStore() override {
        if (checkpoints_.joinable()) {
            {
                std::lock_guard lock(checkpointMutex_);
                stopping_ = true;
            }
            checkpointWake_.notify_all();
            checkpoints_.join();
        }
        insertReport_.reset();
        insertBuild_.reset();
        sqlite3_close(db_);
    }

    void record(const std::vector<StoredReport>& reports) override {
        if (!checkpoints_.joinable()) checkpoints_ = std::thread([this] { checkpointEvery(std::chrono::milliseconds(250)); });
        execute("BEGIN IMMEDIATE");
        try {
            for (const StoredReport& r : reports) {
                Statement& s = *insertReport_;
                s.integer(1, r.receivedAt);
                s.text(2, r.deviceHash);
                s.text(3, r.status.platform);
                s.text(4, r.status.timezone);
                s.integer(5, r.status.progress);
                s.text(6, r.status.version);
                s.text(7, r.status.system);
                s.text(8, r.status.language);
                s.integer(9, r.status.isNew ? 1 : 0);
                s.text(10, r.status.deviceLanguage);
                s.run();
                insertBuild_->text(1, r.status.platform);
                insertBuild_->text(2, r.status.version);
                insertBuild_->run();
            }
            execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    std::unique_ptr<ReportStore> openAnother() const override { return std::make_unique<SqliteStore>(path_); }

protected:
    void execute(const std::string& sql) override {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            throw StorageError("sqlite: " + why);
        }
    }

    Rows query(const std::string& sql) override {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        Rows rows;
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "");
            }
        }
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE) throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        return rows;
    }

private:
    // The log mode, the schema and the statements, on the open connection.
    void prepare() {
        execute("PRAGMA journal_mode = WAL");
        // In WAL mode a commit is durable against a crash of the program; NORMAL leaves out
        // the sync that only a power cut would need, which would cap the rate of batches.
        execute("PRAGMA synchronous = NORMAL");
        createSchema("INTEGER PRIMARY KEY");
        // Checkpoints copy the log into the database file and sync it, which takes tens of
        // milliseconds; a commit that ran one would hold every answer of its batch that long.
        // The store that records runs them from a thread of its own instead, which never
        // blocks the writer.
        execute("PRAGMA wal_autocheckpoint = 0");
        insertReport_ = std::make_unique<Statement>(
            db_, "INSERT INTO reports (received_at, device_hash, platform, timezone, progress, version, system,"
                 " language, is_new, device_language) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insertBuild_ = std::make_unique<Statement>(db_, "INSERT OR IGNORE INTO builds (platform, version) VALUES (?, ?)");
    }

    void checkpointEvery(std::chrono::milliseconds interval) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            logError("checkpoints_unavailable", {{"store", path_}, {"why", db ? sqlite3_errmsg(db) : "out of memory"}});
            sqlite3_close(db);
            return;
        }
        sqlite3_busy_timeout(db, 1000);
        // A connection opens its file at its first read, and only then knows the file is
        // in WAL mode: a checkpoint asked of it before would copy nothing, and the log
        // would grow for as long as the server runs.
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        bool failing = false;
        std::unique_lock lock(checkpointMutex_);
        do {
            lock.unlock();
            // Passive: copies what no reader still needs, never waits for the writer.
            int logFrames = 0;
            int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
            // The log starts again from its beginning only when a write finds every frame
            // copied, which a writer that never pauses never does: past a bound, the writer
            // waits for one checkpoint that copies the rest, and the next write starts the
            // log again over its old frames (truncating the file too would cost far more).
            if (result == SQLITE_OK && logFrames > kLogFramesBeforeRestart)
                result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
            const bool failed = result != SQLITE_OK && result != SQLITE_BUSY;
            // Logged once a run of failures (a full disk fails every pass), and once it ends.
            if (failed && !failing) logError("checkpoint_failed", {{"store", path_}, {"why", sqlite3_errmsg(db)}});
            if (!failed && failing) logInfo("checkpoint_works_again", {{"store", path_}});
            failing = failed;
            lock.lock();
        } while (!checkpointWake_.wait_for(lock, interval, [this] { return stopping_; }));
        lock.unlock();
        sqlite3_close(db);  // the last connection checkpoints the rest
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    std::thread checkpoints_;
    std::unique_ptr<Statement> insertReport_, insertBuild_;
};

} // namespace

std::unique_ptr<ReportStore> openSqliteStore(const std::string& path) { return std::make_unique<SqliteStore>(path); }

} // namespace talune::server
