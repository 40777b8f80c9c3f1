#include "game/playScripts/StoryRules.h"

#include <algorithm>
#include <array>

namespace talune {

int stepAfterInputSkip(int step, bool skipInput) {
    if (!skipInput) return step;
    if (step == kNameEntryStep) return 2;
    if (step == kSecondEntryStep) return 30;
    return step;
}

bool isMilestoneStep(int step) {
    static constexpr std::array<int, 11> kMilestones = {0, 1, 2, 13, 30, 48, 87, 146, 262, 502, 700};
    return std::find(kMilestones.begin(), kMilestones.end(), step) != kMilestones.end();
}

std::string slotStepKey(const std::string& slotName) { return "step_" + slotName; }

std::string slotEntryKey(const std::string& prefix, const std::string& slotName) { return prefix + "_" + slotName; }

} // namespace talune
