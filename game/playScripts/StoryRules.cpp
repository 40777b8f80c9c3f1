/*
 * Answers questions about step numbers: where a stored slot resumes, which pictures and sound
 * belong to a step, whether it can be shown. Cells are found by joining the decimal step and a
 * column name, as in "29-image"; a missing cell counts as an empty one, except in isReadableStep,
 * which refuses the step. The functions keep no state between calls, so their answers rest on the
 * arguments and the fixed numbers.
 */
#include "game/playScripts/StoryRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "game/playScripts/StoryFightRecord.h"
#include "game/playScripts/StoryText.h"

namespace talune {

// Only 700 itself goes back to 694; the steps 694 to 699 resume where they stand, and a negative
// step becomes 0.
int resumedStep(int storedStep) {
    const int step = storedStep >= 1 ? storedStep : 0;
    return step == kLastStep ? kFinishedFromStep : step;
}

std::string stepPicture(const ContentMap& config, const std::string& step) {
    const std::string name = pictureName(lookup(config, step + "-image").value_or(""));
    return name.empty() ? "" : "drawable/" + name;
}

// A name of a single character counts as no sound: "a.mp3" shrinks to "a" and gives an empty path.
std::string stepSound(const ContentMap& config, const std::string& step) {
    const std::string name = soundName(lookup(config, step + "-mp3").value_or(""));
    return characterCount(name) >= 2 ? "raw/" + name : "";
}

std::vector<std::string> stepOpeningPictures(const ContentMap& config, const std::string& step) {
    std::vector<std::string> pictures;
    if (std::string picture = stepPicture(config, step); !picture.empty()) pictures.push_back(std::move(picture));
    const std::string_view load = lookup(config, step + "-textbox_load").value_or("");
    if (!isStoryFightRecord(load)) return pictures;
    // Only the pictures are wanted: the numbers are not read, so a bad one reports nothing
    // before the fight itself reads it.
    const NumberReaders unread{[](const std::string&) { return 0; }, [](const std::string&) { return 0.0f; }};
    // The list grows only after the whole record has been read, so a failed read leaves just the
    // step's own picture, if it has one.
    try {
        const FightSettings fight = parseStoryFightRecord(load, unread);
        pictures.insert(pictures.end(), {fight.aEnemyImage, fight.aGunButtonImage, fight.killedImageAction});
    } catch (const StoryFightRecordError&) {
    }
    return pictures;
}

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

// The prefix "step" would give the same key as slotStepKey, so no entered text may use it.
std::string slotEntryKey(const std::string& prefix, const std::string& slotName) { return prefix + "_" + slotName; }

namespace {

constexpr std::array<std::string_view, 3> kTextCells = {"-label", "-option1", "-option2"};
constexpr std::array<std::string_view, 6> kNumberCells = {"-action1", "-action2", "-shake_action",
                                                          "-textbox_action", "-sleep_action", "-sleep"};
constexpr std::array<std::string_view, 6> kOtherConfigCells = {"-image", "-mp3", "-mute", "-payment",
                                                               "-textbox_save", "-textbox_load"};

// from_chars stops at the first character it cannot use, so "12x" fails the end test, while "-5"
// parses in full and is refused by its first character. The empty test must stay ahead of front(),
// which needs a character.
bool isStepNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && text.front() != '-';
}

} // namespace

bool isReadableStep(const ContentMap& text, const ContentMap& config, int step, std::string* fault) {
    const std::string prefix = std::to_string(step);
    auto missing = [&](const ContentMap& table, std::string_view column, const char* tableName) {
        if (table.contains(prefix + std::string(column))) return false;
        if (fault) *fault = "the " + std::string(tableName) + " has no cell " + prefix + std::string(column);
        return true;
    };
    // Text cells and the other configuration cells need only exist; an empty one passes.
    for (const auto column : kTextCells)
        if (missing(text, column, "story text")) return false;
    for (const auto column : kOtherConfigCells)
        if (missing(config, column, "configuration")) return false;
    for (const auto column : kNumberCells) {
        if (missing(config, column, "configuration")) return false;
        // at() finds its cell here because the check above has just looked up the same key. An
        // empty cell gets this far and is refused as no number.
        const std::string& value = config.at(prefix + std::string(column));
        if (!isStepNumber(value)) {
            if (fault) *fault = "the cell " + prefix + std::string(column) + " holds \"" + value + "\", not a step number";
            return false;
        }
    }
    return true;
}

} // namespace talune
