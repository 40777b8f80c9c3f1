#pragma once
#include <string>

#include "game/mainScripts/ContentTable.h"

namespace talune {

// What one row of the slot view shows for the step stored in its slot.
struct SlotProgress {
    int shownStep = 0;    // 0 for a slot never played, 700 for a finished one
    std::string picture;  // below "drawable/"
    bool framed = false;  // effect pictures stand without the slot frame
    int chapter = 1;
    int percent = 1;
};

// The effect pictures of the story ("blood1", "dust1", "sword1") say nothing about a place.
bool isEffectPicture(const std::string& name);

// From the stored step and the configuration table's image cells.
SlotProgress slotProgress(int storedStep, const ContentMap& config);

// The translated words of a row's text.
struct SlotRowLabels {
    std::string newGame;
    std::string chapter;
    std::string continueLabel;
    std::string finished;       // the story's last text
    bool chapterNumberFirst = false;  // Arabic and Persian put "[n]" before the word
};

// "New Game" alone, or three lines: Continue (or the last text), the chapter, the percent.
std::string slotRowText(const SlotProgress& progress, const SlotRowLabels& labels);

} // namespace talune
