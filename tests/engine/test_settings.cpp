/*
 * Checks how the settings store keeps typed values in memory, writes them to a SQLite file on save
 * and reads them back. A test gets its own scratch folder, and where the file matters a second
 * store on the same path shows what really reached it. Raw SQLite connections stand in for other
 * processes: they add rows, hold a lock or plant a foreign table. The later tests spoil the file
 * before a store opens it, then check what is moved aside, what is logged and what stays usable.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "engine/platform/SettingsStore.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::ErrorLog;

namespace {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Looks only at direct children of the folder, in whatever order the directory yields them, so
// callers check the count before they index.
std::vector<std::filesystem::path> movedAside(const ScratchFolder& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// Runs SQL on the store's file through a second connection, as another process would.
void execOther(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

TEST(SettingsStore, SavedValuesOfEveryTypeSurviveReopening) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file);
        store.setInt("step_slot1", 689);
        // Spelled as a subtraction because 2147483648 does not fit an int, so the minus sign would
        // apply to a wider type. The result is the smallest 32-bit value.
        store.setInt("negative", -2147483647 - 1);
        // -0.125 is exactly -1/8 in binary, so the reopened value can be compared with plain
        // equality.
        store.setFloat("aViewport", -0.125f);
        store.setString("name_slot1", "Talune \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
        store.setString("empty", "");
        store.setString("Case", "upper");
        EXPECT_TRUE(store.save());
    }
    SettingsStore again(file);
    EXPECT_EQ(again.getInt("step_slot1"), 689);
    EXPECT_EQ(again.getInt("negative"), -2147483647 - 1);
    EXPECT_EQ(again.getFloat("aViewport"), -0.125f);
    EXPECT_EQ(again.getString("name_slot1"), "Talune \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
    // Needs hasKey, since getString gives "" for a missing key too and could not tell the two
    // apart.
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_EQ(again.getString("Case"), "upper");
    EXPECT_FALSE(again.hasKey("case"));
}

TEST(SettingsStore, WritesStayInMemoryUntilSaved) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file);
        store.setInt("kept", 1);
        store.setInt("deleted", 2);
        ASSERT_TRUE(store.save());
        store.deleteKey("deleted");
        store.setInt("unsaved", 3);
        // Within the same store both pending changes show at once. The scope then ends without a
        // save, so the destructor must not write them out either.
        EXPECT_FALSE(store.hasKey("deleted"));
        EXPECT_EQ(store.getInt("unsaved"), 3);
    }
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.hasKey("deleted")) << "a delete reaches the file only with a save";
        EXPECT_FALSE(store.hasKey("unsaved"));
        store.deleteKey("deleted");
        ASSERT_TRUE(store.save());
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.hasKey("deleted"));
    EXPECT_EQ(store.getInt("kept"), 1);
}

TEST(SettingsStore, MissingKeysAndOtherTypesReadAsDefaults) {
    ScratchFolder dir;
    SettingsStore store(dir / "settings.sqlite");
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    // The text looks like a number, yet getInt must give 0: reads do not convert between types.
    store.setString("s", "12");
    struct Case {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        const char* asString;
    };
    for (const Case& c : {Case{"i", 7, 0.0f, ""}, Case{"f", 0, 2.5f, ""}, Case{"s", 0, 0.0f, "12"},
                          Case{"missing", 0, 0.0f, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key), c.asInt);
        EXPECT_EQ(store.getFloat(c.key), c.asFloat);
        EXPECT_EQ(store.getString(c.key), c.asString);
    }
    store.setString("i", "now a string");
    EXPECT_EQ(store.getInt("i"), 0) << "a key takes the type of its last write";
}

TEST(SettingsStore, EntriesListEveryKeyWithItsTypeSortedByKey) {
    ScratchFolder dir;
    SettingsStore store(dir / "settings.sqlite");
    // Written in the order b, a, c, so the checks below fail if entries come back in insertion
    // order.
    store.setString("b", "x\ty");
    store.setFloat("a", 0.1f);
    store.setInt("c", -5);
    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type(), SettingType::Float);
    // The float nearest 0.1 is about 0.100000001, so this holds only if the text is the short form
    // and not a widened double.
    EXPECT_EQ(settingValueText(entries[0].value), "0.1");
    EXPECT_EQ(entries[1].type(), SettingType::String);
    EXPECT_EQ(settingValueText(entries[1].value), "x\ty");
    EXPECT_EQ(std::string(settingTypeName(entries[2].type())), "int");
    EXPECT_EQ(settingValueText(entries[2].value), "-5");
    EXPECT_EQ(settingTypeFromName("float"), SettingType::Float);
    EXPECT_EQ(settingTypeFromName("double"), std::nullopt);
}

// The whole text must form one value of the type. 2147483648 is one past the int maximum and 1e39
// is beyond the float maximum of about 3.4e38, so both give nullopt rather than a clamped value.
// Trailing letters, a leading space and a decimal comma are refused as well, while a string takes
// any text unchanged, even an empty one.
TEST(SettingsStore, ValuesTypedAsTextParseStrictly) {
    const struct {
        SettingType type;
        const char* text;
        std::optional<SettingValue> value;
    } cases[] = {
        {SettingType::Int, "490", SettingValue(490)},
        {SettingType::Int, "-2147483648", SettingValue(std::int32_t{-2147483647 - 1})},
        {SettingType::Int, "2147483648", std::nullopt},
        {SettingType::Int, "12px", std::nullopt},
        {SettingType::Int, " 1", std::nullopt},
        {SettingType::Int, "", std::nullopt},
        {SettingType::Float, "0.25", SettingValue(0.25f)},
        {SettingType::Float, "-1e3", SettingValue(-1000.0f)},
        {SettingType::Float, "1,5", std::nullopt},
        {SettingType::Float, "inf", std::nullopt},
        {SettingType::Float, "1e39", std::nullopt},
        {SettingType::String, "", SettingValue(std::string())},
        {SettingType::String, " any text ", SettingValue(std::string(" any text "))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseSettingValue(c.type, c.text), c.value) << settingTypeName(c.type) << " " << c.text;
    }
}

TEST(SettingsStore, SaveKeepsKeysAnotherProcessWroteMeanwhile) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    SettingsStore store(file);
    store.setInt("mine", 1);
    ASSERT_TRUE(store.save());
    // Inserted after the store opened and last saved, so the store has never seen this key. The
    // next save passes only if it leaves unknown rows in place instead of rewriting the table from
    // memory.
    execOther(file, "INSERT INTO settings (key, type, value) VALUES ('theirs', 'string', 'set by a tool')");
    store.setInt("mine", 2);
    ASSERT_TRUE(store.save());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("mine"), 2);
    EXPECT_EQ(reopened.getString("theirs"), "set by a tool");
}

TEST(SettingsStore, AFailedSaveWritesNothingAndKeepsTheChangesForTheNextSave) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    SettingsStore store(file);
    store.setInt("first", 1);
    store.setInt("second", 2);

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
    // Holds the write lock across the save below, which then cannot begin its own write.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ErrorLog errors;
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(errors.contains("settings not saved"));
    }
    // The lock has to go before the next store opens the file, or that store would meet it as
    // well.
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    {
        SettingsStore meanwhile(file);
        EXPECT_TRUE(meanwhile.entries().empty()) << "a failed save must leave no partial write";
    }
    // Nothing is set again between the two saves, so both keys can reach the file only if the
    // failed save left them pending.
    EXPECT_TRUE(store.save());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("first"), 1);
    EXPECT_EQ(reopened.getInt("second"), 2);
}

TEST(SettingsStore, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        // Runs on a path where nothing exists yet, and leaves there whatever the store is to find.
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"garbage", [](const auto& f) { std::ofstream(f, std::ios::binary) << std::string(3000, '\x5a'); }},
        {"truncated header", [](const auto& f) { std::ofstream(f, std::ios::binary) << "SQLite format 3"; }},
        {"foreign schema",
         [](const auto& f) { execOther(f, "CREATE TABLE settings (name TEXT); INSERT INTO settings VALUES ('x')"); }},
        {"damaged pages",
         [](const auto& f) {
             {
                 SettingsStore store(f);
                 // 400 values of 100 bytes come to at least 40,000 bytes, so the file reaches well
                 // past the range overwritten below. The inner scope closes the store before its
                 // file is touched.
                 for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
                 store.save();
             }
             // Opening for both reading and writing keeps the existing content; an output-only
             // stream would empty the file.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             // Overwrites bytes 8192 to 20479 and leaves the start intact, so the file still
             // begins like a proper database and the damage shows only further in.
             io.seekp(4096 * 2);
             io << std::string(4096 * 3, '\xff');
         }},
        {"a folder in its place", [](const auto& f) { std::filesystem::create_directories(f / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        const auto file = dir / "settings.sqlite";
        c.spoil(file);
        // The folder case has no bytes to compare, so only the move itself is checked there. The
        // copy is taken before the store opens, while the file is still as spoiled.
        const bool wasFile = std::filesystem::is_regular_file(file);
        const std::string before = wasFile ? fileBytes(file) : std::string();

        // Must exist before the store, because the message is logged while the store is being
        // constructed.
        ErrorLog errors;
        SettingsStore store(file);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_TRUE(errors.contains("moved aside")) << (errors.lines.empty() ? "" : errors.lines.front());

        const auto aside = movedAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: the new name is the old full path plus a suffix.
        EXPECT_EQ(aside[0].string().rfind(file.string() + ".corrupt-", 0), 0u);
        if (wasFile) {
            EXPECT_EQ(fileBytes(aside[0]), before) << "the broken file is kept as it was";
        }

        store.setInt("fresh", 1);
        EXPECT_TRUE(store.save());
        // A second store reads the value from disk, which shows that the original path is usable
        // again after the move.
        EXPECT_EQ(SettingsStore(file).getInt("fresh"), 1);
    }
}

TEST(SettingsStore, RowsOfAnUnknownTypeAreSkippedButKeptInTheFile) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    // Saving an untouched store is enough to create the file and its table, which the insert below
    // relies on.
    SettingsStore(file).save();
    // 4294967296 is 2 to the power 32: SQLite stores it as an integer, but it does not fit the
    // store's 32-bit int.
    execOther(file, "INSERT INTO settings VALUES ('odd', 'blob', x'00'), ('big', 'int', 4294967296),"
                    " ('good', 'int', 5)");
    {
        ErrorLog errors;
        SettingsStore store(file);
        EXPECT_EQ(store.getInt("good"), 5);
        EXPECT_FALSE(store.hasKey("odd"));
        EXPECT_FALSE(store.hasKey("big"));
        EXPECT_TRUE(errors.contains("\"odd\" skipped: unknown type \"blob\""));
        EXPECT_TRUE(errors.contains("\"big\" skipped: int value 4294967296 out of range"));
        // Gives the save a real change to write, so the check after reopening covers a file that
        // was written with the unreadable rows in it.
        store.setInt("good", 6);
        ASSERT_TRUE(store.save());
    }
    // A fresh log, so the message found below can come only from reopening.
    ErrorLog errors;
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("good"), 6);
    EXPECT_TRUE(errors.contains("\"odd\" skipped")) << "a save must not drop rows it could not read";
    // Rows that cannot be read do not make the file a damaged one.
    EXPECT_TRUE(movedAside(dir).empty());
}
