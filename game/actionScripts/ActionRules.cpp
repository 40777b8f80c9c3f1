/*
 * The rules of an action play are computed here from their arguments alone, with no play state
 * read or changed; even the randomness comes in from the caller.
 */
#include "game/actionScripts/ActionRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace talune {

std::string actionClockText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

bool isActionMilestone(int level) {
    // Level 250 falls in the band of hundreds and leaves 50, so it is no milestone; 300 is.
    const int every = level <= 5 ? 1 : level <= 10 ? 5 : level <= 100 ? 10 : level <= 1000 ? 100 : 1000;
    return level % every == 0;
}

const EnemyKind& enemyKindOfRoll(int roll) {
    static const std::array<EnemyKind, 10> kinds = {{
        {"ghostb", 0.5f, 2}, {"ghostf", 1, 2}, {"ghostc", 1, 2}, {"ghosth", 0.5f, 2}, {"ghosti", 2.5f, 1},
        {"ghostj", 0.5f, 2}, {"ghostk", 2, 1.5f}, {"ghostl", 0.5f, 4}, {"ghosto", 0.5f, 2}, {"ghosta", 0.5f, 2},
    }};
    // The clamp turns rolls 10 and 11 into the last entry, so three of level 12's twelve rolls
    // give "ghosta".
    return kinds[static_cast<std::size_t>(std::clamp(roll, 0, 9))];
}

int enemyRollCount(int level) { return level <= 12 ? level : 12; }

float powerAfterHit(float power, const std::string& tag, int level) {
    // Up to level 2 a fireball takes all strength; from level 3 a "ghostl" with 4 needs four.
    if (tag == "fireballs") return level <= 2 ? 0 : power - 1;
    if (tag == "booksrounds" || tag == "knifes") return power - 1;
    if (tag == "screaming") return power - 0.3f;
    return power;
}

// Strictly more: level 3 needs 13 finished deaths, not 12.
bool killWinsLevel(int enemiesKilled, int level) { return enemiesKilled > 4 * level; }

float xpMaxGrowth(int viewsOpened) { return viewsOpened <= 20 ? 10.0f : viewsOpened <= 60 ? 13.0f : 20.0f; }

// 0.25 becomes 2.5, then 2, and gives 0.2; 0.75 gives 0.8.
float quantisedAxis(float value) { return std::nearbyint(value * 10) / 10; }

// Half full gives scale 0.5 and x -0.67; full gives x 0.
BarFill barFill(float fraction) { return {fraction, (fraction - 1) * 1.34f}; }

std::vector<std::string> offeredItems(std::vector<std::string> candidates,
                                      const std::function<bool(const std::string&)>& offerable,
                                      const std::function<int(int count)>& draw) {
    const int count = static_cast<int>(candidates.size());
    for (int j = 0; j < count; ++j)
        std::swap(candidates[static_cast<std::size_t>(draw(count))], candidates[static_cast<std::size_t>(j)]);
    std::vector<std::string> rows;
    for (const std::string& key : candidates) {
        if (rows.size() == 3) break;
        // Filtering after the shuffle keeps a locked item from using up a row.
        if (offerable(key)) rows.push_back(key);
    }
    return rows;
}

} // namespace talune
