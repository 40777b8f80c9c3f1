/*
 * Reads and records the player's fight history, and turns it into the head start a beginner gets.
 */
#include "game/fightScripts/FightProgress.h"

#include "engine/platform/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr int kBeginnerExtraFrames = 500;

engine::SettingsStore& settings() { return *engine::platform().settings; }

} // namespace

bool hasWonAFight() { return settings().getInt("win_one_time_fight") == 1; }

// An attack is lost when the count reaches 81, so starting at -500 gives a beginner 581 frames.
int attackTimerStart() { return hasWonAFight() ? 0 : -kBeginnerExtraFrames; }

void recordFirstWin() { Main::sendOneTimeEvent("win_one_time_fight"); }

void reportFirstFightOutcome(const std::string& event) { Main::sendOneTimeEvent(event, "first_fight"); }

} // namespace talune
