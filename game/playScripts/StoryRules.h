#pragma once
#include <string>
#include <vector>

#include "game/mainScripts/ContentTable.h"

namespace talune {

// The fixed steps of the story graph.
inline constexpr int kNameEntryStep = 1;       // the companion's name is asked here
inline constexpr int kSecondEntryStep = 29;    // a second name is asked here
inline constexpr int kFirstAdvertStep = 101;   // no advert interrupts the story before this step
inline constexpr int kPausePictureStep = 689;  // leaving it shows the pause picture first
inline constexpr int kFinishedFromStep = 694;  // a slot at this step or later counts as finished
inline constexpr int kLastStep = 700;
inline constexpr int kLookAheadLimit = 701;    // the preload never reads past this step

// The step a slot's stored progress opens the story at: the first step when nothing is
// stored, the first finished step for a finished slot.
int resumedStep(int storedStep);

// When the web answer asked to skip input, the two entry steps give way to the step after.
int stepAfterInputSkip(int step, bool skipInput);

// The resource path of a step's picture, in the drawable folder, or empty when the step (a
// step number in decimal) has no image cell or an empty one.
std::string stepPicture(const ContentMap& config, const std::string& step);
// The same for the sound a step plays as it is shown.
std::string stepSound(const ContentMap& config, const std::string& step);
// The pictures a step shows as it opens, for decoding them ahead: its own picture and, for
// a step that opens a fight, the fight's enemy, fire button and hit picture. A fight record
// that cannot be read adds nothing (the step itself reports it when it opens).
std::vector<std::string> stepOpeningPictures(const ContentMap& config, const std::string& step);

// Steps whose first arrival on a device is reported once.
bool isMilestoneStep(int step);

// The settings key of a slot's progress, and of a text entered in it.
std::string slotStepKey(const std::string& slotName);
std::string slotEntryKey(const std::string& prefix, const std::string& slotName);

// Whether a step can be shown as written: the story text has its label and option cells, the
// configuration every cell the step machine reads, and the cells that lead to other steps
// (or count frames) hold whole step numbers that fit an int, with no sign. A record cut
// short, one whose separators were lost, or a target such as "-5", "12x" or 99999999999
// makes the step unreadable. Names the first fault in `fault` when it is given.
bool isReadableStep(const ContentMap& text, const ContentMap& config, int step, std::string* fault = nullptr);

} // namespace talune
