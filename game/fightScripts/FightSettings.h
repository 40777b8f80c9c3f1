#pragma once
#include <string>

namespace talune {

// Everything that makes one fight what it is, set by whoever opens it: a story step's fight
// record or a boss card of the card level map. The defaults are the gunner's fight.
//
// aStepAfterWin above kCardMapStepBase marks a fight of the card level map (its level is the
// difference) and aStepAfterLoss kCardMapLossMarker sends a loss back to the map; otherwise
// a win opens the story at aStepAfterWin and a loss the start screen.
struct FightSettings {
    static constexpr int kCardMapStepBase = 1000000;
    static constexpr int kCardMapLossMarker = 999484;

    std::string aEnemyImage = "drawable/can";
    std::string aEnemySoundFile = "raw/can";
    std::string aGunButtonImage = "drawable/gunbutton";
    std::string aGunButtonSound = "raw/gun2";
    float aGunReloadTime = 0.5f;     // seconds the fire button waits after a press
    int aEnemyAttackMinTime = 55;    // hundredths of a second
    int aEnemyAttackMaxTime = 240;   // hundredths, exclusive; also the first attack's delay
    float aEnemyYGap = 100;          // the enemy's centre above the screen centre
    std::string killedImageAction = "drawable/blood1";
    int maxHitTime = 5;
    int aStepAfterWin = 240;
    int aStepAfterLoss = 240;

    bool operator==(const FightSettings&) const = default;
};

} // namespace talune
