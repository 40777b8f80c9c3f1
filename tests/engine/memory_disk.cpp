/*
 * Backs SQLite files with byte vectors held by a MemoryDisk, through a table of C callbacks.
 * SQLite calls them, and they reach the disk through the VFS's pAppData or the open file's Handle.
 * A write or truncation changes `current` at once and is also queued in `unsynced`; a sync copies
 * `current` to `durable` and empties the queue. Writes, truncations, syncs and vfsDelete ask
 * spendOperation first, which counts down to the power cut, and the cut rebuilds each file from
 * its durable bytes and perhaps some of its queue.
 */
#include "memory_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace engine::testing {
namespace {

// Holds the path and looks the file up on each call, so no reference into the map outlives an
// erase. The lookup creates an empty file if the path has gone.
struct Handle {
    MemoryDisk* disk;
    std::string path;
    bool readOnly;
    bool deleteOnClose;
    MemoryDisk::File& file() const { return disk->files()[path]; }
};

// What SQLite allocates for an open file: its own header, then ours.
struct DiskFile {
    // Must stay first: SQLite passes a pointer to this member, and handleOf casts it back to the
    // whole DiskFile.
    sqlite3_file base;
    Handle* handle;
};

Handle& handleOf(sqlite3_file* f) { return *reinterpret_cast<DiskFile*>(f)->handle; }
MemoryDisk& diskOf(sqlite3_vfs* vfs) { return *static_cast<MemoryDisk*>(vfs->pAppData); }

// Serves both the live write and the replay after a power cut, so both change the bytes by the
// same rules.
void applyWrite(std::vector<std::uint8_t>& bytes, const MemoryDisk::Write& w) {
    const auto offset = static_cast<std::size_t>(w.offset);
    if (w.truncate) {
        bytes.resize(offset);
        return;
    }
    // A gap before the offset is filled with zeros: 4 bytes written at offset 10 of a 6-byte file
    // make it 14 long, with bytes 6 to 9 zero.
    if (bytes.size() < offset + w.bytes.size()) bytes.resize(offset + w.bytes.size());
    std::copy(w.bytes.begin(), w.bytes.end(), bytes.begin() + w.offset);
}

// Frees only the Handle made in vfsOpen; the DiskFile around it is SQLite's memory. Erasing a
// temporary file here does not count towards the power cut.
int fileClose(sqlite3_file* f) {
    Handle* h = &handleOf(f);
    if (h->deleteOnClose) h->disk->files().erase(h->path);
    delete h;
    return SQLITE_OK;
}

int fileRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    Handle& h = handleOf(f);
    if (h.disk->powerLost()) return SQLITE_IOERR_READ;
    const auto& bytes = h.file().current;
    // Both ends are clamped to the file: 100 bytes asked for at offset 4050 of a 4096-byte file
    // give from = 4050 and got = 46. At or past the end, got is 0.
    const auto from = std::min(bytes.size(), static_cast<std::size_t>(offset));
    const auto got = std::min(bytes.size() - from, static_cast<std::size_t>(amount));
    if (got > 0) std::memcpy(out, bytes.data() + from, got);
    if (got == static_cast<std::size_t>(amount)) return SQLITE_OK;
    // SQLite requires the unread rest of the buffer to be zeroed on a short read, and may go on to
    // use it.
    std::memset(static_cast<char*>(out) + got, 0, static_cast<std::size_t>(amount) - got);
    return SQLITE_IOERR_SHORT_READ;
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Handle& h = handleOf(f);
    if (h.readOnly) return SQLITE_READONLY;
    MemoryDisk& disk = *h.disk;
    MemoryDisk::File& file = h.file();
    const std::size_t grownTo = std::max(file.current.size(), static_cast<std::size_t>(offset + amount));
    // Swaps this file's old size for its new one in the total: with 1000 bytes used, 400 of them
    // here, 100 bytes written at 350 give 1000 - 400 + 450 = 1050. Refused writes return before
    // spendOperation, so they don't bring the power cut closer.
    if (disk.capacity && disk.bytesUsed() - file.current.size() + grownTo > *disk.capacity) return SQLITE_FULL;
    // Comes before any change, so the write that sets off the cut is neither in `current` nor in
    // the queue that may partly survive.
    if (!disk.spendOperation()) return SQLITE_IOERR_WRITE;
    const auto* from = static_cast<const std::uint8_t*>(data);
    MemoryDisk::Write w{offset, std::vector<std::uint8_t>(from, from + amount)};
    applyWrite(file.current, w);
    file.unsynced.push_back(std::move(w));
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    Handle& h = handleOf(f);
    if (h.readOnly) return SQLITE_READONLY;
    if (!h.disk->spendOperation()) return SQLITE_IOERR_TRUNCATE;
    MemoryDisk::Write w{size, {}, true};
    applyWrite(h.file().current, w);
    h.file().unsynced.push_back(std::move(w));
    return SQLITE_OK;
}

int fileSync(sqlite3_file* f, int) {
    Handle& h = handleOf(f);
    // Runs before the operation is spent, so the hook is called even for a sync that then fails.
    // Only syncs that succeed are counted.
    if (h.disk->beforeSync) h.disk->beforeSync();
    if (!h.disk->spendOperation()) return SQLITE_IOERR_FSYNC;
    h.disk->countSync();
    MemoryDisk::File& file = h.file();
    file.durable = file.current;
    file.unsynced.clear();
    return SQLITE_OK;
}

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(handleOf(f).file().current.size());
    return SQLITE_OK;
}

int fileLock(sqlite3_file*, int) { return SQLITE_OK; }
// With no reserved lock reported, SQLite is free to treat a journal left by a power cut as hot and
// roll it back.
int fileCheckReservedLock(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}
int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int fileSectorSize(sqlite3_file*) { return 512; }
// Nothing promised: no atomic or safe-append writes, so SQLite takes every precaution.
int fileDeviceCharacteristics(sqlite3_file*) { return 0; }

// Hands out the regions of SQLite's WAL index, kept by path. Growing the vector moves only the
// unique_ptrs, so addresses given out earlier stay valid. Asking for page 2 of an empty list with
// `extend` makes regions 0, 1 and 2.
int shmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    Handle& h = handleOf(f);
    if (h.disk->powerLost()) return SQLITE_IOERR_SHMMAP;
    auto& regions = h.disk->sharedMemory()[h.path];
    const auto wanted = static_cast<std::size_t>(page);
    // A null region with SQLITE_OK tells SQLite that the region does not exist yet; it is not an
    // error.
    if (wanted >= regions.size() && !extend) {
        *out = nullptr;
        return SQLITE_OK;
    }
    while (regions.size() <= wanted) {
        auto region = std::make_unique<char[]>(static_cast<std::size_t>(pageSize));
        std::memset(region.get(), 0, static_cast<std::size_t>(pageSize));
        regions.push_back(std::move(region));
    }
    *out = regions[wanted].get();
    return SQLITE_OK;
}
int shmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void shmBarrier(sqlite3_file*) {}
// Kept until the power goes: another connection may still have it mapped.
int shmUnmap(sqlite3_file*, int) { return SQLITE_OK; }

// Version 2 of the table includes the shared memory calls WAL needs but not memory mapping, hence
// the two nulls at the end. fileLock stands for both locking and unlocking.
const sqlite3_io_methods kFileMethods = {
    2, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileLock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    shmMap, shmLock, shmBarrier, shmUnmap, nullptr, nullptr};

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    static int anonymous = 0;
    MemoryDisk& disk = diskOf(vfs);
    // SQLite calls xClose after a failed open if pMethods is set. It stays null until the Handle
    // exists, so fileClose never meets a missing one.
    f->pMethods = nullptr;
    // SQLite passes no name for temporary files; the counter keeps two of them from sharing bytes.
    const std::string path = name ? name : "anonymous-" + std::to_string(++anonymous);
    if (disk.powerLost()) return SQLITE_CANTOPEN;
    if (!disk.exists(path)) {
        if (!(flags & SQLITE_OPEN_CREATE) || disk.readOnly) return SQLITE_CANTOPEN;
        disk.files()[path];
    }
    const bool readOnly = disk.readOnly || (flags & SQLITE_OPEN_READONLY);
    // Tells SQLite what it really got: a read-write request on a read-only disk comes back with
    // READWRITE and CREATE removed and READONLY added.
    if (outFlags) *outFlags = readOnly ? (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY : flags;
    reinterpret_cast<DiskFile*>(f)->handle =
        new Handle{&disk, path, readOnly, (flags & SQLITE_OPEN_DELETEONCLOSE) != 0};
    f->pMethods = &kFileMethods;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int) {
    MemoryDisk& disk = diskOf(vfs);
    if (disk.readOnly) return SQLITE_IOERR_DELETE;
    // Tested before spendOperation, so deleting a missing file costs nothing. A successful
    // deletion lasts at once: the durable bytes go too, and a later cut does not bring them back.
    if (!disk.exists(name)) return SQLITE_IOERR_DELETE_NOENT;
    if (!disk.spendOperation()) return SQLITE_IOERR_DELETE;
    disk.files().erase(name);
    return SQLITE_OK;
}

int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    MemoryDisk& disk = diskOf(vfs);
    const auto found = disk.files().find(name);
    // As on a real disk, an empty journal counts as none.
    *out = found != disk.files().end() && !found->second.current.empty() &&
           (flags != SQLITE_ACCESS_READWRITE || !disk.readOnly);
    return SQLITE_OK;
}

// Names are used unchanged as map keys. There are no folders, so "a.db" and "./a.db" are two
// files.
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}

// The system VFS is passed to its own function in place of ours, as that function may rely on its
// own fields.
int vfsRandomness(sqlite3_vfs* vfs, int n, char* out) {
    return diskOf(vfs).systemVfs()->xRandomness(diskOf(vfs).systemVfs(), n, out);
}
int vfsSleep(sqlite3_vfs* vfs, int micros) { return diskOf(vfs).systemVfs()->xSleep(diskOf(vfs).systemVfs(), micros); }
int vfsCurrentTime(sqlite3_vfs* vfs, double* now) {
    return diskOf(vfs).systemVfs()->xCurrentTime(diskOf(vfs).systemVfs(), now);
}
int vfsLastError(sqlite3_vfs*, int, char*) { return 0; }
int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return diskOf(vfs).systemVfs()->xCurrentTimeInt64(diskOf(vfs).systemVfs(), now);
}

} // namespace

// The name must be set before the VFS is filled in, because the VFS keeps a pointer to its
// characters. The counter gives each disk its own name, so several can be registered together; the
// 0 on registering leaves SQLite's default VFS in place.
MemoryDisk::MemoryDisk() : system_(sqlite3_vfs_find(nullptr)) {
    static int made = 0;
    name_ = "memory-disk-" + std::to_string(++made);
    vfs_ = std::make_unique<sqlite3_vfs>();
    *vfs_ = sqlite3_vfs{2, static_cast<int>(sizeof(DiskFile)), 512, nullptr, name_.c_str(), this,
                        vfsOpen, vfsDelete, vfsAccess, vfsFullPathname, nullptr, nullptr, nullptr, nullptr,
                        vfsRandomness, vfsSleep, vfsCurrentTime, vfsLastError, vfsCurrentTimeInt64,
                        nullptr, nullptr, nullptr};
    sqlite3_vfs_register(vfs_.get(), 0);
}

// Runs before the members are freed, while SQLite's list still points at vfs_. Connections on this
// disk must be closed by then.
MemoryDisk::~MemoryDisk() { sqlite3_vfs_unregister(vfs_.get()); }

std::size_t MemoryDisk::bytesUsed() const {
    std::size_t used = 0;
    for (const auto& [path, file] : files_) used += file.current.size();
    return used;
}

void MemoryDisk::cutPowerAfter(std::uint64_t operations, std::uint32_t seed, bool someUnsyncedWritesLand) {
    operationsLeft_ = operations;
    chance_.seed(seed);
    someUnsyncedLand_ = someUnsyncedWritesLand;
}

// With no cut planned, each call succeeds. After cutPowerAfter(1, ...) the first call leaves 0 and
// succeeds; the second finds 0, cuts the power and fails.
bool MemoryDisk::spendOperation() {
    if (powerLost_) return false;
    if (!operationsLeft_) return true;
    if (*operationsLeft_ == 0) {
        loseWhatWasNotSynced();
        return false;
    }
    --*operationsLeft_;
    return true;
}

void MemoryDisk::loseWhatWasNotSynced() {
    powerLost_ = true;
    for (auto& [path, file] : files_) {
        std::vector<std::uint8_t> kept = file.durable;
        if (someUnsyncedLand_) {
            // Replays in the order written but may skip any: over durable "AAAA", with "B" queued
            // at 0 and "C" at 2, only the second landing gives "AACA". One draw per write keeps
            // the result repeatable for a seed.
            for (const Write& w : file.unsynced)
                if (chance_() % 2) applyWrite(kept, w);
        }
        // What landed by chance is now on the platter, so a second cut cannot take it away.
        file.current = file.durable = std::move(kept);
        file.unsynced.clear();
    }
}

void MemoryDisk::powerBack() {
    powerLost_ = false;
    operationsLeft_.reset();
    // Frees memory that shmMap handed out, so a connection from before the cut must not use its
    // WAL index after this.
    shared_.clear();
}

} // namespace engine::testing
