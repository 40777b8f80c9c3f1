#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

enum class SettingType { Int, Float, String };

const char* settingTypeName(SettingType type);
// "int", "float" or "string"; nothing for any other word.
std::optional<SettingType> settingTypeFromName(std::string_view name);

using SettingValue = std::variant<std::int32_t, float, std::string>;

SettingType settingTypeOf(const SettingValue& value);
// The value as a line of text: decimal int, shortest float that reads back the same, or the string.
std::string settingValueText(const SettingValue& value);

// Reads a value of the given type from text: a whole decimal 32-bit int, a finite decimal
// float, or any string. Nothing when the text is not a value of that type.
std::optional<SettingValue> parseSettingValue(SettingType type, std::string_view text);

struct SettingEntry {
    std::string key;
    SettingValue value;
    SettingType type() const { return settingTypeOf(value); }
};

// How the store is opened.
struct SettingsStoreOptions {
    // Reading only: the file is never created, written or moved aside, whatever state it is in.
    bool readOnly = false;
    // The SQLite file system layer to reach the file through; empty: the operating system's.
    std::string vfs;
    // How long a file that another program holds locked is waited for when the store opens,
    // and at each save.
    std::chrono::milliseconds openWait{2000};
    std::chrono::milliseconds saveWait{100};
    // Saves return at once and a thread of the store's own writes them to the file, so the
    // caller never waits for the disk. Without it (a program with no threads, a one-off
    // command) save() writes before it returns.
    bool writeBehind = false;
};

// Where the store stands with its file.
enum class StoreFileState {
    Open,         // read, and written by every save
    Busy,         // another program holds it locked; the store works in memory and retries
    Unavailable,  // it cannot be opened or created (folder not writable, disk full, ...)
    Damaged,      // a read-only store found it failing its integrity check, and left it as it is
};

// The persistent key-value store of the game: int, float and string values under
// case-sensitive keys, kept in an SQLite file.
//
// Reads and writes work on memory; nothing reaches the file until save(), which writes
// every change since the last save in one transaction, so a crash or power cut leaves the
// file as it was before or after the save, never in between. The file is kept in
// write-ahead-log mode with full syncs: a save costs one sync of the log, and a save that
// is on disk survives a power cut.
//
// A store that writes behind hands each save to its writer thread and returns. Saves land
// in the order they were asked for, each whole, and the newest value of a key wins; saves
// asked for while a write is under way are joined into the one write that follows it, so
// the work waiting never grows beyond one write. flush() waits until every save asked for
// is on disk or has failed, and closing the store flushes: a program that ends in order
// keeps its last save.
//
// Only a file that fails its integrity check (corrupt, not a database, something else in
// its place) is moved aside to "<file>.corrupt-<timestamp>" with an error log line, and the
// store starts empty. A file that is busy or cannot be opened for another reason is left
// alone: the store works in memory, and every save tries the file again; once it opens, its
// values come in under the ones written in this run, so nothing saved before is lost.
//
// Used from the main thread, and from outside-service callbacks that the game did not
// marshal; every operation takes the store's lock, which a write to the file never holds.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file, SettingsStoreOptions options = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::filesystem::path& file() const { return file_; }

    bool hasKey(std::string_view key) const;
    // A missing key, or a key holding another type, reads as 0, 0.0 or "".
    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, SettingValue value);
    void deleteKey(std::string_view key);

    // Writes the changes since the last save in one transaction. False when the file cannot
    // be written; the changes stay in memory for the next save. The first failure of a run
    // of failures is logged, and so is the save that ends it. A store that writes behind
    // only asks for the write and answers for the last write that finished.
    bool save();
    // Waits until every save asked for so far has been written or has failed; true when all
    // of them are on disk. Returns at once in a store that writes as it saves.
    bool flush();

    StoreFileState fileState() const;
    // Why the file is not open, or why the last write failed; empty when all is well.
    std::string problem() const;
    // True from a failed write until a write succeeds: changes are held in memory only. In a
    // store that writes behind it tells of the writes that have finished, a moment after
    // the saves that asked for them; after flush() it tells of them all.
    bool saveFailing() const;

    // Every entry with its type, sorted by key, as the store reads now (unsaved writes included).
    std::vector<SettingEntry> entries() const;

private:
    // Keys to write, with a value, or nothing for a delete.
    using Changes = std::map<std::string, std::optional<SettingValue>, std::less<>>;

    void open();
    void closeDb();
    bool reconnect(const Changes& batch, std::string& why);
    void moveAsideCorruptFile(const std::string& reason);
    // Moves the changes since the last save behind the ones already asked to be written.
    void askToWrite();
    // Writes what was asked for; called with `lock` held, which it lets go during the write.
    bool writeAsked(std::unique_lock<std::mutex>& lock);
    bool commit(const Changes& batch, std::string& why);
    bool writeChanges(const Changes& batch);
    void saveFailed(const std::string& why);
    void writeWhenAsked();

    std::filesystem::path file_;
    SettingsStoreOptions options_;
    sqlite3* db_ = nullptr;
    StoreFileState state_ = StoreFileState::Open;
    std::string problem_;
    bool saveFailing_ = false;
    std::map<std::string, SettingValue, std::less<>> values_;
    // Keys changed since the last save.
    Changes pending_;
    // Changes that saves asked for and no write has taken yet, or that a failed write gave back.
    Changes asked_;
    bool writeAsked_ = false;
    bool writing_ = false;
    bool closing_ = false;
    mutable std::mutex mutex_;
    // One write to the file at a time, whoever asks for it.
    std::mutex writeMutex_;
    std::condition_variable writeWanted_;
    std::condition_variable writesDone_;
    std::thread writer_;
};

} // namespace engine
