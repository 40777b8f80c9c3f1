#include "game/playScripts/SlotProgress.h"

#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"

namespace talune {
namespace {

// The first place picture from step g on; when none qualifies, the last cell read stands.
std::string placePictureFrom(int step, const ContentMap& config) {
    std::string name;
    // A stored step below 0 is no step of the story; its search starts at the beginning.
    for (int i = step < 0 ? 0 : step; i < kLastStep; ++i) {
        const auto cell = lookup(config, std::to_string(i) + "-image");
        name = pictureName(cell.value_or(""));
        if (characterCount(name) >= 2 && !isEffectPicture(name)) break;
    }
    if (name == "ma") return "ma2";
    if (name.empty()) return "blood1";
    return name;
}

} // namespace

bool isEffectPicture(const std::string& name) { return name == "blood1" || name == "dust1" || name == "sword1"; }

SlotProgress slotProgress(int storedStep, const ContentMap& config) {
    const int step = storedStep < kFinishedFromStep ? storedStep : kLastStep;
    const std::string picture = placePictureFrom(step, config);
    SlotProgress progress;
    // Steps 97 and 98 show the chapter and percent of step 3; their picture is their own.
    progress.shownStep = (step == 97 || step == 98) ? 3 : step;
    progress.picture = progress.shownStep == 0 ? "dust1" : picture;
    progress.framed = !isEffectPicture(progress.picture);
    progress.chapter = progress.shownStep / 200 + 1;
    const int percent = static_cast<int>(static_cast<float>(progress.shownStep) / 700.0f * 100.0f);
    progress.percent = percent == 0 ? 1 : percent;
    return progress;
}

std::string slotRowText(const SlotProgress& progress, const SlotRowLabels& labels) {
    if (progress.shownStep == 0) return labels.newGame;
    const std::string number = " [" + std::to_string(progress.chapter) + "] ";
    const std::string chapter = labels.chapterNumberFirst ? number + labels.chapter : labels.chapter + number;
    const std::string& first = progress.shownStep == kLastStep ? labels.finished : labels.continueLabel;
    return first + "\n" + chapter + "\n" + std::to_string(progress.percent) + "%";
}

} // namespace talune
