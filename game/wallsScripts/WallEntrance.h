#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace talune {

// The hidden way to the wall: five quick knocks on the start screen's picture, away from its
// buttons, open the wall of Vuzeza in place of the start screen. Attached to the start
// screen's node, it watches the presses that land on the start screen's background picture.
class WallEntrance : public engine::Behaviour {
public:
    static constexpr int kKnocks = 5;
    // A knock more than this long after the previous one starts the count again.
    static constexpr int kMostFramesBetweenKnocks = 30;

    void update() override;

private:
    bool pressLandsOnThePicture() const;

    int knocks_ = 0;
    std::uint64_t lastKnockFrame_ = 0;
};

} // namespace talune
