// A store that writes behind: saves return before their write, and still land in order,
// whole, with the newest values, and none is lost to a write that was slow.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/SettingsStore.h"
#include "memory_disk.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::MemoryDisk;

namespace {

// Saves take turns over the slots, so a file that mixes two saves shows up as a slot that does not
// fit the save number.
constexpr int kSlotKeys = 4;

SettingsStoreOptions writingBehind() {
    SettingsStoreOptions options;
    options.writeBehind = true;
    return options;
}

// What save number n writes: its number, and one of a few slots naming it.
void writeSave(SettingsStore& store, int n) {
    // Both keys change before the caller's save(), so they belong to one write: save 6 puts 6 in
    // "saves" and "written by save 6" in slot2. A file holding only one of the two was torn.
    store.setInt("saves", n);
    store.setString("slot" + std::to_string(n % kSlotKeys), "written by save " + std::to_string(n));
}

// The slot that saves 1 to n left under `slot`.
std::string expectedSlot(int slot, int n) {
    // Steps back from n to the newest save that used this slot. Slot 1 after save 6: (6 - 1 + 4) %
    // 4 is 1, so save 5. Slot 3 after save 2: 3 steps back gives -1, so the slot is still empty.
    // Adding kSlotKeys keeps the left side of % from going negative when slot is above n.
    const int last = n - (n - slot + kSlotKeys) % kSlotKeys;
    return last >= 1 ? "written by save " + std::to_string(last) : "";
}

// Another program reading the file over and over while the game saves: every read must see
// the saves whole and in order.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : file_(file), thread_([this] { run(); }) {}
    // Joins on every way out, also when a failed ASSERT leaves the test early; destroying a thread
    // that is still joinable would end the program.
    ~Reader() { stop(); }

    // May be called twice, since the destructor calls it again: joinable() is false after the
    // first join.
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Plain members written by the reading thread: fault() and highest() may be read only after
    // stop() has joined it. reads() is atomic and can be polled while it runs.
    const std::string& fault() const { return fault_; }
    int reads() const { return reads_.load(); }
    int highest() const { return highest_; }

private:
    void run() {
        sqlite3* db = nullptr;
        // Ends at the first fault, so that later reads do not overwrite its message.
        while (!stopping_ && fault_.empty()) {
            if (!db && sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                // A failed open can still hand back a handle, which has to be closed; the null
                // then makes the next round try again.
                sqlite3_close(db);
                db = nullptr;
                continue;
            }
            readOnce(db);
        }
        sqlite3_close(db);
    }

    void readOnce(sqlite3* db) {
        sqlite3_stmt* rows = nullptr;
        // One statement fetches all the rows, so they come from a single state of the database.
        // Separate queries could straddle a write and report a fault that is not there.
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
            sqlite3_finalize(rows);
            return;  // the table is not made yet
        }
        // Stays 0 when there is no such row, and for save 0 every slot is expected to be empty.
        int saves = 0;
        std::string slots[kSlotKeys];
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            if (key == "saves") saves = sqlite3_column_int(rows, 1);
            for (int slot = 0; slot < kSlotKeys; ++slot)
                if (key == "slot" + std::to_string(slot))
                    slots[slot] = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        }
        // Ends the read before the comparison, so the file is not kept locked for longer than the
        // rows need.
        sqlite3_finalize(rows);
        // The same number twice is fine, as the reader may come round before the next write; only
        // a step back is a fault.
        if (saves < highest_) fault_ = "save " + std::to_string(saves) + " read after save " + std::to_string(highest_);
        for (int slot = 0; slot < kSlotKeys; ++slot)
            if (slots[slot] != expectedSlot(slot, saves))
                fault_ = "slot" + std::to_string(slot) + " reads \"" + slots[slot] + "\" with save " + std::to_string(saves);
        highest_ = std::max(highest_, saves);
        // Counted last, so reads() counts only reads whose rows were compared.
        ++reads_;
    }

    std::filesystem::path file_;
    std::atomic<bool> stopping_{false};
    std::string fault_;
    std::atomic<int> reads_{0};
    int highest_ = 0;
    // Declared last because members are initialised in this order: the thread starts in the
    // constructor and uses all the others at once.
    std::thread thread_;
};

// Holds the next sync of the disk until let go, so that a write stays under way.
class HeldSync {
public:
    // The disk keeps a hook that points at this object, so it must outlive every store that syncs
    // through that disk.
    explicit HeldSync(MemoryDisk& disk) {
        disk.beforeSync = [this] {
            std::unique_lock lock(mutex_);
            if (!holding_) return;
            held_ = true;
            changed_.notify_all();
            // Waiting releases the mutex, which lets waitUntilHeld() and letGo() take it while the
            // sync is stuck.
            changed_.wait(lock, [this] { return !holding_; });
        };
    }
    void hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    // True once a write is waiting at the sync.
    bool waitUntilHeld() {
        std::unique_lock lock(mutex_);
        // The time limit turns a write that never syncs into a failed test instead of a hang.
        // held_ is never reset, so one object can report only one hold.
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; });
    }
    void letGo() {
        std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool held_ = false;
};

} // namespace

TEST(SettingsStoreWriteBehind, ABurstOfSavesLandsInOrderAndEndsWithTheNewestValuesOnceClosed) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    // At least this many saves, and on until the reader has read the file this often.
    constexpr int kSaves = 600;
    constexpr int kReads = 50;
    int last = 1;
    {
        SettingsStore store(file, writingBehind());
        // The first save is flushed before the reader starts, so the table and its first rows are
        // there from the first read.
        writeSave(store, 1);
        store.save();
        ASSERT_TRUE(store.flush());
        Reader reader(file);
        // A slow reader gets more saves to watch, but at 600000 the loop gives up and the check on
        // reads() below reports it.
        while (last < kSaves || (reader.reads() < kReads && last < 1000 * kSaves)) {
            writeSave(store, ++last);
            EXPECT_TRUE(store.save());
            ASSERT_EQ(store.getInt("saves"), last) << "reads see the newest value at once";
        }
        reader.stop();
        EXPECT_EQ(reader.fault(), "");
        EXPECT_GE(reader.reads(), kReads);
        // The newest saves may not have reached the file yet, so the reader can lag behind but
        // never be ahead.
        EXPECT_LE(reader.highest(), last);
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("saves"), last) << "closing the store waits for the last save";
    for (int slot = 0; slot < kSlotKeys; ++slot)
        EXPECT_EQ(reopened.getString("slot" + std::to_string(slot)), expectedSlot(slot, last));
}

TEST(SettingsStoreWriteBehind, SavesAskedForDuringASlowWriteAreJoinedIntoTheNextOne) {
    ScratchFolder dir;
    MemoryDisk disk;
    HeldSync sync(disk);
    const auto file = dir / "settings.sqlite";
    SettingsStoreOptions options = writingBehind();
    options.vfs = disk.vfsName();
    {
        SettingsStore store(file, options);
        // The first write also has to set up the new file, so the syncs of a usual write are
        // measured on save 2.
        writeSave(store, 1);
        store.save();
        ASSERT_TRUE(store.flush());
        const std::uint64_t syncsBefore = disk.syncs();
        writeSave(store, 2);
        store.save();
        ASSERT_TRUE(store.flush());
        const std::uint64_t syncsOfOneWrite = disk.syncs() - syncsBefore;
        ASSERT_GT(syncsOfOneWrite, 0u);

        sync.hold();
        // This deletion goes into the held write, while saves 5, 9 and so on to 197 set slot1
        // again; the later value has to win.
        store.deleteKey("slot1");
        writeSave(store, 3);
        store.save();
        // Only once the write is stuck is it certain that the saves below come during it, and are
        // not simply part of it.
        ASSERT_TRUE(sync.waitUntilHeld()) << "the write never reached the disk";
        // The write of save 3 is stuck at the disk; these return all the same.
        for (int n = 4; n <= 200; ++n) {
            writeSave(store, n);
            EXPECT_TRUE(store.save());
        }
        store.setString("last", "after the burst");
        store.save();
        const std::uint64_t syncsWhileHeld = disk.syncs();
        sync.letGo();
        ASSERT_TRUE(store.flush());
        // Twice allows for the rest of the held write and one joined write. Writing each of the
        // 198 saves asked for meanwhile would go far beyond that.
        EXPECT_LE(disk.syncs() - syncsWhileHeld, 2 * syncsOfOneWrite)
            << "the saves made during the write were joined into one more write";
    }
    // Opened through the same disk, since that is where the first store wrote.
    SettingsStore reopened(file, [&] {
        SettingsStoreOptions o;
        o.vfs = disk.vfsName();
        return o;
    }());
    EXPECT_EQ(reopened.getInt("saves"), 200);
    EXPECT_EQ(reopened.getString("last"), "after the burst");
    for (int slot = 0; slot < kSlotKeys; ++slot)
        EXPECT_EQ(reopened.getString("slot" + std::to_string(slot)), expectedSlot(slot, 200));
}

TEST(SettingsStoreWriteBehind, AFailedWriteGivesItsChangesBackBehindTheNewerOnes) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    SettingsStoreOptions options = writingBehind();
    // Well above the 50 ms pause below, so the newer changes arrive while the first write is still
    // waiting.
    options.saveWait = std::chrono::milliseconds(400);
    SettingsStore store(file, options);
    store.setInt("kept", 1);
    store.setInt("deleted later", 1);
    store.save();
    ASSERT_TRUE(store.flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once, and keeps every other writer out until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Three fates for a failed change: step_slot1 is set again later, the deletion of "kept" is
    // overtaken by a new value, and the last key is touched by nothing newer, so only the failed
    // write knows it.
    store.setInt("step_slot1", 10);
    store.deleteKey("kept");
    store.setInt("only in the failed write", 3);
    store.save();
    // While that write waits for the other program's lock and then fails, newer changes come.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    store.setInt("step_slot1", 11);
    store.setInt("kept", 2);
    store.deleteKey("deleted later");
    store.save();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.saveFailing());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing was changed since the failure, so this save can only write what the store kept from
    // before.
    store.save();
    ASSERT_TRUE(store.flush());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("step_slot1"), 11);
    // Had the failed deletion been put back on top of the newer value, the key would be gone here.
    EXPECT_EQ(reopened.getInt("kept"), 2);
    EXPECT_FALSE(reopened.hasKey("deleted later"));
    EXPECT_EQ(reopened.getInt("only in the failed write"), 3);
}
