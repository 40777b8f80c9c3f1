// The settings store against what other programs and the disk do to its file: locks held by
// another program, a full disk, a read-only mount. Whatever happens, nothing saved before is
// lost, and only a damaged file is ever moved aside. The same holds for a store that
// writes behind, once its writes have landed or failed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/platform/SettingsStore.h"
#include "memory_disk.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::ErrorLog;
using engine::testing::MemoryDisk;

namespace {

// Short waits keep the tests that run into a held lock quick: an open is given 50 ms and a save 20
// ms.
SettingsStoreOptions shortWaitOptions(bool writeBehind) {
    SettingsStoreOptions options;
    options.openWait = std::chrono::milliseconds(50);
    options.saveWait = std::chrono::milliseconds(20);
    options.writeBehind = writeBehind;
    return options;
}

SettingsStoreOptions readingOnly() {
    SettingsStoreOptions options;
    options.readOnly = true;
    return options;
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Stops at the first match, as the tests here ask only whether a move happened and not how many.
bool anythingMovedAside(const ScratchFolder& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

std::size_t linesWith(const ErrorLog& log, const std::string& fragment) {
    std::size_t n = 0;
    // Adds 0 or 1 per line, so a line that holds the fragment twice still counts once.
    for (const auto& line : log.lines) n += line.find(fragment) != std::string::npos;
    return n;
}

// Another program's connection to the file, such as the sqlite3 client or a backup tool.
class OtherProgram {
public:
    // Creates the database if the path is empty, which lets a test set up the file before any
    // store exists. The connection, and any lock it holds, lasts until the object is destroyed.
    explicit OtherProgram(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    void exec(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// Each case once with a store that writes as it saves, and once with one that writes behind.
class SettingsStoreFaults : public ::testing::TestWithParam<bool> {
protected:
    SettingsStoreOptions shortWaits() const { return shortWaitOptions(GetParam()); }

    // The store reaches the disk through the name of its SQLite file layer, so the tests declare
    // the disk before the stores that use it and it is destroyed after them.
    SettingsStoreOptions onDisk(const MemoryDisk& disk) const {
        SettingsStoreOptions options = shortWaits();
        options.vfs = disk.vfsName();
        return options;
    }

    // Whether a save reached the file, once it has been written or has failed.
    bool saved(SettingsStore& store) const {
        // Without write-behind the result of save is already the outcome. With it, that result is
        // ignored and flush supplies the outcome, so the tests can expect the same answer in both
        // modes.
        if (!GetParam()) return store.save();
        store.save();
        return store.flush();
    }
};

// Bool runs the suite with false and with true; the lambda turns these into the readable test name
// endings AsItSaves and Behind.
INSTANTIATE_TEST_SUITE_P(Writes, SettingsStoreFaults, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& writes) {
                             return writes.param ? "Behind" : "AsItSaves";
                         });

} // namespace

// The lock the issue met: a store in the older rollback-journal format, held exclusively
// while the game starts.
TEST_P(SettingsStoreFaults, AFileLockedAtStartIsLeftAloneUsedInMemoryAndJoinedOnceFree) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    OtherProgram other(file);
    other.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
               "INSERT INTO settings VALUES ('step_slot1', 'int', 350), ('gamelanguage', 'string', 'french')");
    // In the rollback-journal format an exclusive transaction shuts out readers too, so the store
    // cannot even load the two rows.
    other.exec("BEGIN EXCLUSIVE");
    // Taken before the store opens, to show that meeting the lock changes nothing in the file.
    const std::string before = fileBytes(file);

    ErrorLog errors;
    SettingsStore store(file, shortWaits());
    EXPECT_EQ(store.fileState(), StoreFileState::Busy);
    EXPECT_TRUE(errors.contains("is held by another program")) << errors.lines.front();
    EXPECT_FALSE(anythingMovedAside(dir));
    EXPECT_EQ(fileBytes(file), before);

    store.setInt("step_slot2", 7);
    // The file already holds french for this key, but the store could not read it. That sets up
    // the conflict settled once the lock is gone.
    store.setString("gamelanguage", "german");
    EXPECT_FALSE(saved(store));
    // The second failure is there for the log check: two failed saves in a row must leave one
    // line.
    EXPECT_FALSE(saved(store));
    EXPECT_TRUE(store.saveFailing());
    EXPECT_EQ(linesWith(errors, "settings not saved"), 1u) << "a run of failures is logged once";

    other.exec("COMMIT");
    // The same store now joins the file and merges: step_slot1 comes in as 350, step_slot2 goes
    // out as 7, and german replaces french because a pending change wins over the file's value.
    ASSERT_TRUE(saved(store));
    EXPECT_FALSE(store.saveFailing());
    EXPECT_EQ(store.fileState(), StoreFileState::Open);
    EXPECT_EQ(store.getInt("step_slot1"), 350) << "the file's values come in";
    EXPECT_EQ(store.getString("gamelanguage"), "german") << "what this run wrote is newer";

    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("step_slot1"), 350);
    EXPECT_EQ(reopened.getInt("step_slot2"), 7);
    EXPECT_EQ(reopened.getString("gamelanguage"), "german");
}

TEST_P(SettingsStoreFaults, AWriterHoldingTheFileMakesSavesWaitNotFail) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    SettingsStore store(file, shortWaits());
    store.setInt("step_slot1", 12);
    ASSERT_TRUE(saved(store));

    OtherProgram other(file);
    // Takes the write lock and leaves the row uncommitted, so the save below runs out of its 20
    // ms. The table exists because the store has already saved once.
    other.exec("BEGIN IMMEDIATE; INSERT INTO settings VALUES ('theirs', 'int', 1)");
    store.setInt("step_slot1", 13);
    EXPECT_FALSE(saved(store));
    // A failed save does not roll back the value in memory.
    EXPECT_EQ(store.getInt("step_slot1"), 13);
    other.exec("COMMIT");
    EXPECT_TRUE(saved(store));
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("step_slot1"), 13);
    // The row committed by the other connection survives the delayed save, so neither writer
    // undoes the other.
    EXPECT_EQ(reopened.getInt("theirs"), 1);
}

TEST_P(SettingsStoreFaults, AFullDiskKeepsWhatWasSavedAndTheChangesUntilThereIsRoom) {
    ScratchFolder dir;
    MemoryDisk disk;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file, onDisk(disk));
        store.setInt("step_slot1", 120);
        ASSERT_TRUE(saved(store));

        // Caps the disk at what it already holds, so the file has no room to grow.
        disk.capacity = disk.bytesUsed();
        ErrorLog errors;
        // 65,536 bytes cannot fit under that cap. The small change to step_slot1 belongs to the
        // same save and has to wait with it.
        store.setString("name_slot1", std::string(64 * 1024, 'a'));
        store.setInt("step_slot1", 121);
        EXPECT_FALSE(saved(store));
        EXPECT_FALSE(saved(store));
        EXPECT_TRUE(store.saveFailing());
        EXPECT_NE(store.problem().find("full"), std::string::npos) << store.problem();
        EXPECT_EQ(linesWith(errors, "settings not saved"), 1u);

        // Lifts the cap. The next save sets nothing new, so it succeeds in full only if both
        // changes were kept.
        disk.capacity.reset();
        EXPECT_TRUE(saved(store));
        EXPECT_TRUE(errors.contains("saved to " + file.string() + " again"));
    }
    // Has to use the same disk object, since that is where the file was written.
    SettingsStore reopened(file, onDisk(disk));
    EXPECT_EQ(reopened.getInt("step_slot1"), 121);
    EXPECT_EQ(reopened.getString("name_slot1").size(), 64u * 1024);
}

TEST_P(SettingsStoreFaults, ANewStoreOnAFullDiskIsNotTakenForADamagedOne) {
    ScratchFolder dir;
    MemoryDisk disk;
    // No room for even the first byte, so a new database cannot be created. The store must report
    // this as Unavailable and not as damage.
    disk.capacity = 0;
    const auto file = dir / "settings.sqlite";
    ErrorLog errors;
    SettingsStore store(file, onDisk(disk));
    EXPECT_EQ(store.fileState(), StoreFileState::Unavailable);
    EXPECT_FALSE(errors.contains("moved aside"));
    store.setInt("Talune_installed", 1);
    EXPECT_FALSE(saved(store));
    EXPECT_EQ(store.getInt("Talune_installed"), 1);

    disk.capacity.reset();
    // The store that failed to open creates its file now, without being constructed again.
    EXPECT_TRUE(saved(store));
    EXPECT_EQ(store.fileState(), StoreFileState::Open);
}

TEST_P(SettingsStoreFaults, AReadOnlyMountIsReadAndEverySaveTriesAgain) {
    ScratchFolder dir;
    MemoryDisk disk;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file, onDisk(disk));
        store.setString("gamelanguage", "thai");
        store.setInt("step_slot3", 44);
        ASSERT_TRUE(saved(store));
    }
    // Switched only after the first store has closed, so the values are already on the disk when
    // writing stops.
    disk.readOnly = true;
    SettingsStore store(file, onDisk(disk));
    // Being unable to write does not count against the state: the file can be read, so it is Open,
    // and only the save reports failure.
    EXPECT_EQ(store.fileState(), StoreFileState::Open);
    EXPECT_EQ(store.getString("gamelanguage"), "thai");
    EXPECT_EQ(store.getInt("step_slot3"), 44);
    store.setInt("step_slot3", 45);
    EXPECT_FALSE(saved(store));
    EXPECT_TRUE(store.saveFailing());

    disk.readOnly = false;
    // Nothing is reopened or set again; the store retries the pending 45 by itself.
    EXPECT_TRUE(saved(store)) << "the mount is writable again";
    EXPECT_EQ(store.getInt("step_slot3"), 45);
}

// Covers the two cases in which a writing store would touch the disk: a missing file, which it
// would create, and a damaged one, which it would move aside. A read-only store reports the first
// as Open with no entries and the second as Damaged.
TEST(SettingsStoreReadOnly, NeverChangesTheFile) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore missing(file, readingOnly());
        EXPECT_EQ(missing.fileState(), StoreFileState::Open);
        EXPECT_TRUE(missing.entries().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "reading creates nothing";

    // Creates the file the first half proved absent, filled with 3000 equal bytes that are no
    // database. The last check compares against the same string, so any write by the store would
    // show.
    std::ofstream(file, std::ios::binary) << std::string(3000, '\x5a');
    SettingsStore damaged(file, readingOnly());
    EXPECT_EQ(damaged.fileState(), StoreFileState::Damaged);
    EXPECT_FALSE(anythingMovedAside(dir));
    EXPECT_EQ(fileBytes(file), std::string(3000, '\x5a'));
}
