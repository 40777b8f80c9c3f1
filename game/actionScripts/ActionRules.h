#pragma once
#include <functional>
#include <string>
#include <vector>

namespace talune {

// The numbers that decide an action play, apart from the behaviours that apply them.

// The clock as "mm:ss", minutes growing past 99 ("100:05").
std::string actionClockText(int seconds);

// Whether the first play of a level reports its milestone event: levels 1 to 5, then every
// 5th up to 10, every 10th up to 100, every 100th up to 1000 and every 1000th beyond.
bool isActionMilestone(int level);

// One kind of enemy: the base name of its pictures, its speed base c (it walks at
// 5 + c / 3 units per second before the ramp) and its full strength.
struct EnemyKind {
    std::string ghostImageName;
    float speedBase;
    float maxPower;
};
// The kind of a roll from 0 to 11; rolls from 9 on are "ghosta".
const EnemyKind& enemyKindOfRoll(int roll);
// How many rolls a level draws from: level N brings the first N, all twelve from level 12.
int enemyRollCount(int level);

// From this level on, two ordinary ghosts that touch both fade out; below it ghosts ignore
// one another.
inline constexpr int kFirstLevelWithCrowding = 11;
inline bool ghostsReactToEachOther(int level) { return level >= kFirstLevelWithCrowding; }

// The strength left after a hit by a node of that tag on that level; a tag that is no
// weapon leaves it as it is.
float powerAfterHit(float power, const std::string& tag, int level);
// Whether a killing hit wins: more than 4 x level earlier deaths have finished.
bool killWinsLevel(int enemiesKilled, int level);

// How much the power needed for the next level-up grows, by the views opened so far.
float xpMaxGrowth(int viewsOpened);
// The power a coin gives: half the strength of the enemy it was.
inline float coinPower(float enemyMaxPower) { return enemyMaxPower * 0.5f; }
// A lying coin flies to the heroine within this 3D distance; a flying one is collected
// within kCoinCollectDistance.
inline float coinAttractionDistance(float collectCoinsDistence) { return collectCoinsDistence + 20.1f; }
inline constexpr float kCoinCollectDistance = 20.02f;

// A stick value quantised to steps of 0.1, halves going to the even step.
float quantisedAxis(float value);

// Where the coloured part of a bar stands for a fill fraction: its horizontal scale and its
// local x, so that it shrinks toward its left end.
struct BarFill {
    float scale;
    float x;
};
BarFill barFill(float fraction);

// The item keys a level-up view offers, in row order: the candidates shuffled (each
// position swapped with a position drawn by `draw(count)`, uniform from 0 to count - 1),
// then the first three that `offerable` lets through.
std::vector<std::string> offeredItems(std::vector<std::string> candidates,
                                      const std::function<bool(const std::string&)>& offerable,
                                      const std::function<int(int count)>& draw);

} // namespace talune
