#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/TimeText.h"

namespace engine {
namespace {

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

std::string quickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (!check) return sqlite3_errmsg(db);
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqlite3_errmsg(db);
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = result ? result : "";
    if (text == "ok") return {};
    // The report lists every damaged page on its own line; a few make a telling log line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
}

std::optional<SettingValue> rowValue(sqlite3_stmt* row, std::string_view type, std::string& problem) {
    const auto kind = settingTypeFromName(type);
    if (!kind) {
        problem = "unknown type \"" + std::string(type) + "\"";
        return std::nullopt;
    }
    switch (*kind) {
    case SettingType::Int: {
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
        const int bytes = sqlite3_column_bytes(row, 2);
        return SettingValue(std::string(text ? text : "", static_cast<std::size_t>(bytes)));
    }
    }
    return std::nullopt;
}

void moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(from, ec))) std::filesystem::rename(from, to, ec);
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

SettingType settingTypeOf(const SettingValue& value) { return static_cast<SettingType>(value.index()); }

std::string settingValueText(const SettingValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char buffer[32];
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
        if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return SettingValue(v);
    }
    case SettingType::Float: {
        float v = 0;
        const auto r = std::from_chars(text.data(), end, v);
        if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
        return SettingValue(v);
    }
    case SettingType::String: return SettingValue(std::string(text));
    }
    return std::nullopt;
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { open(); }

SettingsStore::~SettingsStore() {
    if (db_) sqlite3_close(db_);
}

void SettingsStore::open() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string problem;
        if (rc != SQLITE_OK) {
            problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        } else {
            sqlite3_busy_timeout(db_, 2000);
            problem = quickCheck(db_);
            if (problem.empty() && !exec(db_, createTable)) problem = sqlite3_errmsg(db_);
            if (problem.empty() && loadEntries()) return;
            if (problem.empty()) problem = sqlite3_errmsg(db_);
        }
        sqlite3_close(db_);
        db_ = nullptr;
        values_.clear();
        if (attempt == 0) {
            moveAsideCorruptFile(problem);
        } else {
            logError("settings store " + file_.string() + " cannot be opened (" + problem +
                     "); settings are kept in memory only");
        }
    }
}

bool SettingsStore::loadEntries() {
    Statement rows(db_, "SELECT key, type, value FROM settings");
    if (!rows) return false;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        const std::string keyText = key ? key : "";
        std::string problem;
        if (auto value = rowValue(rows.get(), type ? type : "", problem)) {
            values_.insert_or_assign(keyText, std::move(*value));
        } else {
            // The row stays in the file untouched; only this run does without it.
            logError("settings store " + file_.string() + ": key \"" + keyText + "\" skipped: " + problem);
        }
    }
    return rc == SQLITE_DONE;
}

void SettingsStore::moveAsideCorruptFile(const std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        logError("settings store " + file_.string() + " cannot be created (" + reason + ")");
        return;
    }
    const std::string stem = file_.string() + ".corrupt-" + utcTimeText("%Y%m%d-%H%M%S");
    std::filesystem::path target = stem;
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
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

bool SettingsStore::save() {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return true;
    if (!db_) {
        logError("settings not saved: the store file " + file_.string() + " is not open");
        return false;
    }
    if (!exec(db_, "BEGIN IMMEDIATE") || !writePending() || !exec(db_, "COMMIT")) {
        logError("settings not saved to " + file_.string() + ": " + sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
        return false;
    }
    pending_.clear();
    return true;
}

bool SettingsStore::writePending() {
    Statement upsert(db_, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const auto& [key, change] : pending_) {
        sqlite3_stmt* stmt = change ? upsert.get() : remove.get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (change) {
            sqlite3_bind_text(stmt, 2, settingTypeName(settingTypeOf(*change)), -1, SQLITE_STATIC);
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

std::vector<SettingEntry> SettingsStore::entries() const {
    std::lock_guard lock(mutex_);
    std::vector<SettingEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

} // namespace engine
