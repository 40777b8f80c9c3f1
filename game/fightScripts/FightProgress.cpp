#include "game/fightScripts/FightProgress.h"

#include "engine/platform/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr int kBeginnerExtraFrames = 500;

engine::SettingsStore& settings() { return *engine::platform().settings; }

// The marker is stored and saved before the event goes out, so a crash in between never
// reports twice.
void reportOnce(const std::string& key, const std::string& event) {
    if (settings().getInt(key) == 1) return;
    settings().setInt(key, 1);
    settings().save();
    Main::AnalyticsEventSet(event);
}

} // namespace

bool hasWonAFight() { return settings().getInt("win_one_time_fight") == 1; }

int attackTimerStart() { return hasWonAFight() ? 0 : -kBeginnerExtraFrames; }

void recordFirstWin() { reportOnce("win_one_time_fight", "win_one_time_fight"); }

void reportFirstFightOutcome(const std::string& event) { reportOnce("first_fight", event); }

} // namespace talune
