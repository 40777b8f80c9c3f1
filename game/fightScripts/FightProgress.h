#pragma once
#include <string>

namespace talune {

// What the settings store keeps of the player's fights.

// True once the player has won a fight ("win_one_time_fight"); until then fights are easier.
bool hasWonAFight();

// Where the loss count of an attack starts: 0, or -500 for a player who never won, who so
// has 500 frames more before the enemy gets through.
int attackTimerStart();

// The first win ever: marks "win_one_time_fight" and reports it, once per device.
void recordFirstWin();

// The outcome of the player's first fight is reported once ("first_fight"): `event` is sent
// only if no outcome was reported before.
void reportFirstFightOutcome(const std::string& event);

} // namespace talune
