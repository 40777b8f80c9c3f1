/*
 * Keeps typed settings in memory and mirrors them to one SQLite table. Getters read values_; a
 * change also goes into pending_, a save merges that into asked_, and a write takes asked_ as one
 * batch in one transaction, on the writer thread if there is one and otherwise in the caller's.
 * mutex_ guards the maps and flags and is let go during a write's file work, when the connection
 * belongs to that write. If the file cannot be opened the store works in memory, and later writes
 * try to connect again.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/TimeText.h"

namespace engine {
namespace {

// value has no declared type, so SQLite keeps an integer, real or text as it was bound; the type
// column tells rowValue how to read it back.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What a failing SQLite call means for the file: only corruption is the file's own fault.
enum class FileFault { None, Busy, Damaged, Unavailable };

FileFault faultOf(int rc) {
    // The low byte is the primary code and the higher bits only refine it: 517, a busy variant, is
    // 5 + 2 * 256, so the mask gives 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return FileFault::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileFault::Busy;
    // A file that reads as a database whose tables are not the store's is no store either.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: return FileFault::Damaged;
    default: return FileFault::Unavailable;
    }
}

// A sound database answers quick_check with the single row "ok". If the check cannot run, the
// result code decides, so a locked file counts as busy and not as damaged.
FileFault integrityCheck(sqlite3* db, std::string& problem) {
    Statement check(db, "PRAGMA quick_check");
    int rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
        return faultOf(rc);
    }
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = result ? result : "";
    if (text == "ok") return FileFault::None;
    // The report lists every damaged page on its own line; a few make a telling log line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    problem = text.size() > 160 ? text.substr(0, 160) + "..." : text;
    return FileFault::Damaged;
}

FileFault execChecked(sqlite3* db, const char* sql, std::string& problem) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) problem = sqlite3_errmsg(db);
    return faultOf(rc);
}

// One sync of the log per save, and a save that returned survives a power cut. The mode
// is kept in the file, so the switch costs nothing once done. A file that cannot switch
// now (read-only, or held by a reader) goes on in the mode it has, with the same syncs.
void preferWriteAheadLog(sqlite3* db) {
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=FULL");
}

bool hasSettingsTable(sqlite3* db) {
    Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    return table && sqlite3_step(table.get()) == SQLITE_ROW;
}

std::optional<SettingValue> rowValue(sqlite3_stmt* row, std::string_view type, std::string& problem) {
    const auto kind = settingTypeFromName(type);
    if (!kind) {
        problem = "unknown type \"" + std::string(type) + "\"";
        return std::nullopt;
    }
    switch (*kind) {
    case SettingType::Int: {
        // Read as 64 bits so that a value beyond 32 bits is seen and refused; 2147483648 cast
        // directly would turn negative.
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            problem = "int value " + std::to_string(v) + " out of range";
            return std::nullopt;
        }
        return SettingValue(static_cast<std::int32_t>(v));
    }
    case SettingType::Float:
        return SettingValue(static_cast<float>(sqlite3_column_double(row, 2)));
    case SettingType::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // Asked for after the text, so it counts the bytes of that same form; using it keeps NUL
        // characters inside the string.
        const int bytes = sqlite3_column_bytes(row, 2);
        return SettingValue(std::string(text ? text : "", static_cast<std::size_t>(bytes)));
    }
    }
    return std::nullopt;
}

// symlink_status looks at the name itself, so a link whose target is gone is moved as well. Errors
// are dropped.
void moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(from, ec))) std::filesystem::rename(from, to, ec);
}

using Values = std::map<std::string, SettingValue, std::less<>>;

FileFault loadEntries(const std::filesystem::path& file, sqlite3* db,
                      Values& into, std::string& problem) {
    // A read-only connection cannot create the table, so its absence there means an empty store.
    // Without this line the query below would fail to prepare with SQLITE_ERROR, which faultOf
    // takes for damage.
    if (!hasSettingsTable(db) && sqlite3_db_readonly(db, "main") == 1) return FileFault::None;
    Statement rows(db, "SELECT key, type, value FROM settings");
    int rc = rows ? SQLITE_OK : sqlite3_errcode(db);
    while (rows && (rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        const std::string keyText = key ? key : "";
        std::string skipped;
        if (auto value = rowValue(rows.get(), type ? type : "", skipped)) {
            into.insert_or_assign(keyText, std::move(*value));
        } else {
            // The row stays in the file untouched; only this run does without it.
            logError("settings store " + file.string() + ": key \"" + keyText + "\" skipped: " + skipped);
        }
    }
    if (rc == SQLITE_DONE) return FileFault::None;
    problem = sqlite3_errmsg(db);
    // Rows read before the failure are dropped, so a failed load leaves nothing behind.
    into.clear();
    return faultOf(rc);
}

// The file as an SQLite address that reads it as it lies, touching nothing beside it.
std::string unchangingFileAddress(const std::filesystem::path& file) {
    // Bytes outside the plain set are escaped, so a '?' or '%' in a file name is not taken as part
    // of the address. A space, 0x20, gives digits[2] and digits[0]: "%20".
    static const char* digits = "0123456789ABCDEF";
    std::string address = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += digits[c >> 4];
            address += digits[c & 15];
        }
    }
    return address + "?immutable=1";
}

// Asked of the file system layer the store goes through, which may not be the operating
// system's. An empty file counts as none.
bool holdsData(const SettingsStoreOptions& options, const std::string& path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(options.vfs.empty() ? nullptr : options.vfs.c_str());
    int found = 0;
    return vfs && vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK && found;
}

// Opens the file, checks it, and reads every row into `into`; `asLying` reads it without
// locks or companion files. On any fault the connection is closed again and `problem` says why.
FileFault tryConnect(const std::filesystem::path& file, const SettingsStoreOptions& options, bool asLying,
                     std::chrono::milliseconds wait, sqlite3*& db, Values& into, std::string& problem) {
    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const char* vfs = options.vfs.empty() ? nullptr : options.vfs.c_str();
    const int rc = asLying ? sqlite3_open_v2(unchangingFileAddress(file).c_str(), &db,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs)
                           : sqlite3_open_v2(file.c_str(), &db, flags, vfs);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a connection, which carries the message and has to be
        // closed; without one the text comes from the code alone.
        problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        db = nullptr;
        // Something other than a file where the store belongs is in its way like a broken one.
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        // A folder under the store's name fails to open with a code that faultOf calls
        // unavailable. Reporting damage instead lets open and reconnect move it aside and make a
        // real file.
        const bool inTheWay = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
        return inTheWay ? FileFault::Damaged : faultOf(rc);
    }
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    // The order matters: the file is checked before the table is created, so a file found damaged
    // is not written to, and the log mode is switched last, after the rows are read. A failed
    // switch is ignored.
    auto fault = integrityCheck(db, problem);
    const bool writable = !options.readOnly && !asLying;
    if (fault == FileFault::None && writable) fault = execChecked(db, createTable, problem);
    if (fault == FileFault::None) fault = loadEntries(file, db, into, problem);
    if (fault == FileFault::None && writable) preferWriteAheadLog(db);
    if (fault != FileFault::None) {
        sqlite3_close(db);
        db = nullptr;
        return fault;
    }
    sqlite3_busy_timeout(db, static_cast<int>(options.saveWait.count()));
    return FileFault::None;
}

FileFault connect(const std::filesystem::path& file, const SettingsStoreOptions& options,
                  std::chrono::milliseconds wait, sqlite3*& db, Values& into, std::string& problem) {
    const FileFault fault = tryConnect(file, options, false, wait, db, into, problem);
    // The second way of reading is tried only for an unavailable file that holds data and has no
    // "-wal" beside it: that log may hold saved changes which reading the file as it lies would
    // leave out.
    if (fault != FileFault::Unavailable || !holdsData(options, file.string()) ||
        holdsData(options, file.string() + "-wal"))
        return fault;
    // A file in a folder that cannot be written may still be read, as it lies: its log's
    // companion files cannot be made there. Saves then fail, and try the file again.
    std::string lyingProblem;
    return tryConnect(file, options, true, wait, db, into, lyingProblem) == FileFault::None ? FileFault::None : fault;
}

} // namespace

const char* settingTypeName(SettingType type) {
    switch (type) {
    case SettingType::Int: return "int";
    case SettingType::Float: return "float";
    case SettingType::String: return "string";
    }
    return "?";
}

std::optional<SettingType> settingTypeFromName(std::string_view name) {
    if (name == "int") return SettingType::Int;
    if (name == "float") return SettingType::Float;
    if (name == "string") return SettingType::String;
    return std::nullopt;
}

// Relies on the alternatives of SettingValue standing in the same order as the enumerators of
// SettingType; reordering one alone would store wrong type names.
SettingType settingTypeOf(const SettingValue& value) { return static_cast<SettingType>(value.index()); }

std::string settingValueText(const SettingValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        // to_chars writes the shortest text that reads back as the same float, so 0.1f gives
        // "0.1". It adds no terminator, hence the end at r.ptr.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, r.ptr);
    }
    return std::get<std::string>(value);
}

std::optional<SettingValue> parseSettingValue(SettingType type, std::string_view text) {
    const char* end = text.data() + text.size();
    switch (type) {
    case SettingType::Int: {
        std::int32_t v = 0;
        const auto r = std::from_chars(text.data(), end, v);
        // The whole text must be the number: "12px" parses as 12 but stops at 'p', so ptr is not
        // end. 2147483648 fails through ec as out of range.
        if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return SettingValue(v);
    }
    case SettingType::Float: {
        float v = 0;
        const auto r = std::from_chars(text.data(), end, v);
        // from_chars also reads "inf" and "nan"; isfinite refuses them.
        if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
        return SettingValue(v);
    }
    case SettingType::String: return SettingValue(std::string(text));
    }
    return std::nullopt;
}

SettingsStore::SettingsStore(std::filesystem::path file, SettingsStoreOptions options)
    : file_(std::move(file)), options_(std::move(options)) {
    // Done before the thread starts, so open can touch the members without a lock.
    open();
    if (options_.writeBehind && !options_.readOnly) writer_ = std::thread([this] { writeWhenAsked(); });
}

// Lets the thread finish a write that was asked for, then joins it. Changes no save has asked for
// stay in pending_ and are not written. The connection is closed after the join because the thread
// uses it until then.
SettingsStore::~SettingsStore() {
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        writeWanted_.notify_one();
        writer_.join();
    }
    closeDb();
}

void SettingsStore::closeDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SettingsStore::open() {
    std::error_code ec;
    // A read-only store does not create its file: a missing one gives an empty store and nothing
    // is logged.
    if (options_.readOnly && !std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
    if (!options_.readOnly && file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string problem;
    FileFault fault = connect(file_, options_, options_.openWait, db_, values_, problem);
    // After the move the second attempt starts a new file. If it reports damage again, as when the
    // move failed, the fault becomes unavailable, so below only a read-only store ends up as
    // damaged.
    if (fault == FileFault::Damaged && !options_.readOnly) {
        moveAsideCorruptFile(problem);
        fault = connect(file_, options_, options_.openWait, db_, values_, problem);
        if (fault == FileFault::Damaged) fault = FileFault::Unavailable;
    }
    if (fault == FileFault::None) return;
    closeDb();
    values_.clear();
    problem_ = problem;
    switch (fault) {
    case FileFault::Busy:
        state_ = StoreFileState::Busy;
        logError("settings store " + file_.string() + " is held by another program (" + problem +
                 "); the game goes on with its settings in memory and tries the file again at every save");
        break;
    case FileFault::Damaged:
        state_ = StoreFileState::Damaged;
        logError("settings store " + file_.string() + " is damaged (" + problem + "); it is left as it is");
        break;
    default:
        state_ = StoreFileState::Unavailable;
        logError("settings store " + file_.string() + " cannot be opened (" + problem +
                 "); settings are kept in memory and the file is tried again at every save");
        break;
    }
}

// Runs with the store's lock let go; `batch` is the write under way.
bool SettingsStore::reconnect(const Changes& batch, std::string& why) {
    // A map of its own, because other threads use values_ too and it may be touched only under the
    // lock taken after the file work.
    Values fromFile;
    FileFault fault = connect(file_, options_, options_.saveWait, db_, fromFile, why);
    if (fault == FileFault::Damaged) {
        moveAsideCorruptFile(why);
        fault = connect(file_, options_, options_.saveWait, db_, fromFile, why);
    }
    // A recorded deletion sits in the change maps as an entry without a value, so the merge below
    // does not bring that key back from the file.
    std::lock_guard lock(mutex_);
    if (fault != FileFault::None) {
        state_ = fault == FileFault::Busy ? StoreFileState::Busy : StoreFileState::Unavailable;
        return false;
    }
    // What this run wrote is newer than the file; everything else the file holds comes in.
    for (auto& [key, value] : fromFile)
        if (!batch.contains(key) && !asked_.contains(key) && !pending_.contains(key))
            values_.insert_or_assign(key, std::move(value));
    state_ = StoreFileState::Open;
    logError("settings store " + file_.string() + " is open again; its values are joined with this run's");
    return true;
}

void SettingsStore::moveAsideCorruptFile(const std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        logError("settings store " + file_.string() + " cannot be created (" + reason + ")");
        return;
    }
    const std::string stem = file_.string() + ".corrupt-" + utcTimeText("%Y%m%d-%H%M%S");
    std::filesystem::path target = stem;
    // Two moves within one second share the stem, so "-2", "-3" and so on are tried until a name
    // is free, and an earlier copy is not overwritten.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = stem + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        logError("settings store " + file_.string() + " is unreadable (" + reason +
                 ") and could not be moved aside: " + ec.message());
        return;
    }
    // A journal left beside the broken file belongs to it; a new file must not replay it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        moveIfPresent(file_.string() + suffix, target.string() + suffix);
    }
    logError("settings store " + file_.string() + " is unreadable (" + reason + "); moved aside to " +
             target.string() + ", starting with empty settings");
}

bool SettingsStore::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

// A key of another type reads like a missing one, in all three getters: an int 3 asked for with
// getFloat gives 0.0f, not 3.
std::int32_t SettingsStore::getInt(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    const auto* v = it == values_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
}

float SettingsStore::getFloat(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    const auto* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

std::string SettingsStore::getString(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    const auto* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

// Updates both maps under one lock, so a save cannot come between them. Setting the same value
// again still marks the key as changed.
void SettingsStore::set(std::string_view key, SettingValue value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // nullopt marks a deletion, which writeChanges turns into a DELETE.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// With a writer thread the call only hands the changes over, and the result tells how the last
// finished write went, not this one. Without a thread it writes here and returns that write's own
// result. A read-only store reports success only when nothing is pending.
bool SettingsStore::save() {
    if (options_.readOnly) {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }
    if (writer_.joinable()) {
        bool lastWriteFailed = false;
        {
            std::lock_guard lock(mutex_);
            askToWrite();
            lastWriteFailed = saveFailing_;
        }
        writeWanted_.notify_one();
        return !lastWriteFailed;
    }
    // Taken before mutex_, and needed because writeAsked lets mutex_ go during the file work, when
    // a second caller could otherwise use the connection.
    std::lock_guard oneWrite(writeMutex_);
    std::unique_lock lock(mutex_);
    askToWrite();
    return writeAsked(lock);
}

// Waits for writes already asked for but asks for none itself, so changes made since the last save
// stay pending.
bool SettingsStore::flush() {
    std::unique_lock lock(mutex_);
    if (options_.readOnly) return pending_.empty();
    writesDone_.wait(lock, [this] { return !writeAsked_ && !writing_; });
    return !saveFailing_;
}

// Merges pending_ into asked_ with newer values winning: asked_ {a: 1} and pending_ {a: 2, b: 3}
// give {a: 2, b: 3}. If asked_ is empty the swap does it all and the loop finds nothing. The
// caller holds mutex_.
void SettingsStore::askToWrite() {
    if (asked_.empty()) asked_.swap(pending_);
    for (auto& [key, change] : pending_) asked_.insert_or_assign(key, std::move(change));
    pending_.clear();
    writeAsked_ = true;
}

// Entered and left with the lock held; only the commit runs without it. After a failure
// writeAsked_ is not raised again, so the batch waits in asked_ for the next save instead of being
// retried at once.
bool SettingsStore::writeAsked(std::unique_lock<std::mutex>& lock) {
    Changes batch = std::exchange(asked_, {});
    writeAsked_ = false;
    // Raised before the lock is let go, so flush does not find both flags down while the batch is
    // under way.
    writing_ = true;
    lock.unlock();
    std::string why;
    const bool written = commit(batch, why);
    lock.lock();
    writing_ = false;
    if (written) {
        if (saveFailing_) logError("settings saved to " + file_.string() + " again");
        saveFailing_ = false;
        problem_.clear();
    } else {
        // Given back behind what was asked for since: a newer value of a key wins.
        for (auto& [key, change] : batch) asked_.try_emplace(key, std::move(change));
        saveFailed(why);
    }
    // A request that arrived during the write keeps flush waiting until its own write is done.
    if (!writeAsked_) writesDone_.notify_all();
    return written;
}

// Only one write runs at a time, with the store's lock let go: the connection is the
// writer's alone.
bool SettingsStore::commit(const Changes& batch, std::string& why) {
    // Comes before the test for an empty batch, so even a save without changes can bring a lost
    // file back.
    if (!db_ && !reconnect(batch, why)) return false;
    if (batch.empty()) return true;
    // IMMEDIATE takes the write lock at the start, so a file held by another program fails here
    // before a row is changed. The batch is stored whole or not at all.
    if (exec(db_, "BEGIN IMMEDIATE") && writeChanges(batch) && exec(db_, "COMMIT")) return true;
    // Message and code are read before ROLLBACK, which would replace them.
    why = sqlite3_errmsg(db_);
    const bool busy = faultOf(sqlite3_errcode(db_)) == FileFault::Busy;
    exec(db_, "ROLLBACK");
    // A connection that met a full disk or a read-only mount is opened anew by the next
    // write, which then sees the file as it has become.
    if (!busy) closeDb();
    return false;
}

void SettingsStore::writeWhenAsked() {
    std::unique_lock lock(mutex_);
    for (;;) {
        writeWanted_.wait(lock, [this] { return writeAsked_ || closing_; });
        if (writeAsked_) writeAsked(lock);
        // A request that came in during the write is still served: the loop goes round again
        // before the thread ends.
        if (closing_ && !writeAsked_) return;
    }
}

// Logs only the first of a run of failures. The flag falls with the next good write, so a lasting
// fault does not fill the log at each save.
void SettingsStore::saveFailed(const std::string& why) {
    if (!saveFailing_)
        logError("settings not saved to " + file_.string() + ": " + why +
                 "; the changes are kept in memory and every save tries again");
    saveFailing_ = true;
    problem_ = why;
}

StoreFileState SettingsStore::fileState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::string SettingsStore::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

bool SettingsStore::saveFailing() const {
    std::lock_guard lock(mutex_);
    return saveFailing_;
}

// Runs inside commit's transaction and stops at the first failure, leaving the rollback to commit.
// Both statements are finalised on return, before COMMIT runs.
bool SettingsStore::writeChanges(const Changes& batch) {
    Statement upsert(db_, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const auto& [key, change] : batch) {
        sqlite3_stmt* stmt = change ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it takes new values; on its first
        // use this changes nothing.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (change) {
            sqlite3_bind_text(stmt, 2, settingTypeName(settingTypeOf(*change)), -1, SQLITE_STATIC);
            // A float widens to double without loss, so the narrowing in rowValue gives back the
            // same value.
            if (const auto* i = std::get_if<std::int32_t>(&*change)) sqlite3_bind_int(stmt, 3, *i);
            else if (const auto* f = std::get_if<float>(&*change)) sqlite3_bind_double(stmt, 3, *f);
            else {
                const auto& s = std::get<std::string>(*change);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return false;
    }
    return true;
}

// Copies under the lock, so the caller gets the settings of one moment, in key order, and needs no
// lock to use them.
std::vector<SettingEntry> SettingsStore::entries() const {
    std::lock_guard lock(mutex_);
    std::vector<SettingEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

} // namespace engine
