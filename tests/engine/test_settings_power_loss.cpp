// The settings store through power cuts at random moments: a disk that loses every write
// not yet synced (and, in the harsher half of the trials, keeps a random choice of them, as
// a disk cache may). After each cut the store must open cleanly and hold at least
// everything of the last save that returned, and each save whole or not at all.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "engine/platform/SettingsStore.h"
#include "memory_disk.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::ErrorLog;
using engine::testing::MemoryDisk;

namespace {

constexpr int kSaves = 40;
constexpr int kTrials = 300;
constexpr int kSlotKeys = 4;

// What save number n writes: its number, and one of a few slots, each value naming the save.
void writeSave(SettingsStore& store, int n) {
    store.setInt("saves", n);
    store.setString("slot" + std::to_string(n % kSlotKeys), "written by save " + std::to_string(n));
    if (n % 5 == 0) store.setString("long", std::string(static_cast<std::size_t>(500 + n * 37), 'x'));
}

// Plays saves 1, 2, ... until the power goes; the number of the last save that returned.
int playUntilThePowerGoes(const std::filesystem::path& file, MemoryDisk& disk) {
    SettingsStoreOptions options;
    options.vfs = disk.vfsName();
    SettingsStore store(file, options);
    int completed = 0;
    for (int n = 1; n <= kSaves && !disk.powerLost(); ++n) {
        writeSave(store, n);
        if (store.save()) completed = n;
    }
    return completed;
}

// True when the store holds exactly what saves 1 to n wrote.
::testing::AssertionResult holdsSavesUpTo(const SettingsStore& store, int n) {
    for (int slot = 0; slot < kSlotKeys; ++slot) {
        int last = 0;
        for (int i = 1; i <= n; ++i)
            if (i % kSlotKeys == slot) last = i;
        const std::string expected = last ? "written by save " + std::to_string(last) : "";
        const std::string key = "slot" + std::to_string(slot);
        if (store.getString(key) != expected)
            return ::testing::AssertionFailure() << key << " is \"" << store.getString(key) << "\" after save " << n;
    }
    const std::size_t longest = n >= 5 ? static_cast<std::size_t>(500 + (n / 5 * 5) * 37) : 0;
    if (store.getString("long").size() != longest)
        return ::testing::AssertionFailure() << "long has " << store.getString("long").size() << " bytes after save " << n;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(SettingsStorePowerLoss, NothingSavedBeforeTheCutIsLost) {
    ScratchFolder dir;
    const auto file = dir / "settings.sqlite";
    // How many disk operations a whole run takes, so that cuts fall anywhere within it.
    std::uint64_t operations = 0;
    {
        MemoryDisk counting;
        counting.cutPowerAfter(UINT64_MAX, 0, false);
        playUntilThePowerGoes(file, counting);
        operations = UINT64_MAX - counting.operationsLeft();
    }
    ASSERT_GT(operations, static_cast<std::uint64_t>(kSaves));

    std::mt19937 chance(20261225);
    int savesBeforeCuts = 0, inFlightLanded = 0, inFlightLost = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const bool someUnsyncedLand = trial % 2 == 1;
        const auto cutAt = std::uniform_int_distribution<std::uint64_t>(0, operations - 1)(chance);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", cut after " + std::to_string(cutAt) + " operations");
        MemoryDisk disk;
        disk.cutPowerAfter(cutAt, static_cast<std::uint32_t>(chance()), someUnsyncedLand);
        ErrorLog errors;
        const int completed = playUntilThePowerGoes(file, disk);
        disk.powerBack();
        errors.lines.clear();

        SettingsStoreOptions options;
        options.vfs = disk.vfsName();
        SettingsStore after(file, options);
        ASSERT_EQ(after.fileState(), StoreFileState::Open) << after.problem();
        EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        const int held = after.getInt("saves");
        ASSERT_GE(held, completed) << "a save that returned was lost";
        ASSERT_LE(held, completed + 1) << "more saves than were made";
        ASSERT_TRUE(holdsSavesUpTo(after, held)) << "a save was kept in part";
        savesBeforeCuts += completed;
        if (completed < kSaves) ++(held > completed ? inFlightLanded : inFlightLost);
    }
    std::cout << "power-loss trials: " << kTrials << " cuts over " << operations
              << " disk operations a run; saves completed before the cuts: " << savesBeforeCuts
              << ", of them lost: 0; the save under way landed whole in " << inFlightLanded
              << " trials and not at all in " << inFlightLost << "\n";
}
