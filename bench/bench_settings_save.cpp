// One save of the settings store as the story makes it after every step (the slot's step and
// the option text), on a real file with real syncs: the store writing as it saves
// (write-ahead log, full syncs) against the rollback journal it used before (the same
// transaction through SQLite directly, journal deleted at commit, full syncs), and the time
// the caller's thread spends in a save of the store that writes behind, as the game's main
// thread does, with the saves a millisecond apart so that most meet a write under way.
// Median and 99th percentile of a save, in microseconds.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void storySaves(benchmark::State& state, const engine::SettingsStoreOptions& options, std::chrono::microseconds apart) {
    engine::setLogQuiet(true);
    engine::ScratchFolder dir;
    engine::SettingsStore store(dir / "settings.sqlite", options);
    std::vector<double> micros;
    int step = 0;
    for (auto _ : state) {
        store.setInt("step_slot1", ++step);
        store.setString("aOption_slot1", "Follow the lantern " + std::to_string(step));
        const auto start = Clock::now();
        benchmark::DoNotOptimize(store.save());
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.PauseTiming();
        std::this_thread::sleep_for(apart);
        state.ResumeTiming();
    }
    store.flush();
    reportPercentiles(state, micros);
}

void BM_StoreSaveWriteAheadLog(benchmark::State& state) { storySaves(state, {}, std::chrono::microseconds(0)); }

void BM_StoreSaveWritingBehind(benchmark::State& state) {
    engine::SettingsStoreOptions options;
    options.writeBehind = true;
    storySaves(state, options, std::chrono::milliseconds(1));
}

void BM_RollbackJournalSave(benchmark::State& state) {
    engine::ScratchFolder dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir / "settings.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                 " CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    auto put = [&](const char* key, const char* type, const std::string& value) {
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, type, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(upsert);
    };
    std::vector<double> micros;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const auto start = Clock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        put("step_slot1", "int", std::to_string(step));
        put("aOption_slot1", "string", "Follow the lantern " + std::to_string(step));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    reportPercentiles(state, micros);
}

} // namespace

BENCHMARK(BM_StoreSaveWriteAheadLog)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RollbackJournalSave)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSaveWritingBehind)->Iterations(2000)->Unit(benchmark::kMicrosecond);
