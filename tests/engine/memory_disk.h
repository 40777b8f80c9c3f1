#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace engine::testing {

// A disk held in memory that SQLite reaches through a file system layer of its own, so that
// tests can do to the settings store what real disks do: fill up, turn read-only, and lose
// power. A write reaches the "platter" only when its file is synced; a power cut keeps what
// was synced and, at most, a random choice of the writes since, the way a disk's cache may
// have written some of them out in any order.
//
// One connection at a time: locks are granted at once. Not thread-safe.
class MemoryDisk {
public:
    MemoryDisk();
    ~MemoryDisk();
    MemoryDisk(const MemoryDisk&) = delete;
    MemoryDisk& operator=(const MemoryDisk&) = delete;

    // The name to open SQLite files with.
    const std::string& vfsName() const { return name_; }

    // Writes beyond this many bytes in all files together fail as on a full disk.
    std::optional<std::size_t> capacity;
    // Existing files open for reading only, new files cannot be made, nothing is deleted.
    bool readOnly = false;
    // Runs on the writing thread before every sync: a test holds a write under way with it.
    std::function<void()> beforeSync;

    // The power goes after this many more writes, syncs, truncations and deletions: the one
    // that would be next fails, as does everything after it, until powerBack().
    void cutPowerAfter(std::uint64_t operations, std::uint32_t seed, bool someUnsyncedWritesLand);
    bool powerLost() const { return powerLost_; }
    // Operations left before the cut.
    std::uint64_t operationsLeft() const { return operationsLeft_.value_or(0); }
    // The machine starts again: files hold what survived the cut, the shared memory is gone.
    void powerBack();

    std::uint64_t syncs() const { return syncs_; }
    bool exists(const std::string& path) const { return files_.contains(path); }
    std::size_t bytesUsed() const;

    struct Write {
        std::int64_t offset;
        std::vector<std::uint8_t> bytes;  // empty with truncate
        bool truncate = false;
    };
    struct File {
        std::vector<std::uint8_t> current;  // what reads see
        std::vector<std::uint8_t> durable;  // what a power cut keeps for sure
        std::vector<Write> unsynced;
    };

    // For the file layer: one step of wear towards the power cut; false once the power is gone.
    bool spendOperation();
    void countSync() { ++syncs_; }
    std::map<std::string, File>& files() { return files_; }
    std::map<std::string, std::vector<std::unique_ptr<char[]>>>& sharedMemory() { return shared_; }
    sqlite3_vfs* systemVfs() const { return system_; }

private:
    void loseWhatWasNotSynced();

    std::string name_;
    std::unique_ptr<sqlite3_vfs> vfs_;
    sqlite3_vfs* system_ = nullptr;
    std::map<std::string, File> files_;
    std::map<std::string, std::vector<std::unique_ptr<char[]>>> shared_;
    std::optional<std::uint64_t> operationsLeft_;
    bool powerLost_ = false;
    bool someUnsyncedLand_ = false;
    std::mt19937 chance_;
    std::uint64_t syncs_ = 0;
};

} // namespace engine::testing
