// The story screen read aloud: each step's text and the options it offers, spoken as the step
// is shown, and a notice, once a run, when the language has no voice.
#include "engine/core/Node.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/ContentTable.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/NoticeBand.h"
#include "game/mainScripts/ReadAloud.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/PlayScreen_Script.h"
#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"

namespace talune {
namespace {

constexpr double kNoticeSeconds = 4;

} // namespace

std::string PlayScreen_Script::withEntrySpoken(const std::string& label, const std::string& prefix) const {
    const std::string entry = settingsStore().getString(slotEntryKey(prefix, slotName));
    // The label's own spelling of the companion's name, before any display form.
    const auto william = lookup(Main::storyDictionaryConfigLabels, "William-" + Main::aLangDetecter);
    return substituteName(label, entry, william ? *william : "William");
}

void PlayScreen_Script::readStepAloud(const std::string& text, const std::vector<std::string>& options) {
    spokenPage_ = spokenPage(text, options);
    readShownPage();
}

void PlayScreen_Script::readShownPage() {
    readAloudSwitchesSeen_ = readAloudSwitches();
    if (!readPageAloud(spokenPage_, this) && firstTimeWithoutVoice(Main::aLangDetecter)) showNoVoiceNotice();
}

// Switched on while a page is shown: that page is read from its start.
void PlayScreen_Script::followReadAloudSwitch() {
    if (readAloudSwitches() != readAloudSwitchesSeen_) readShownPage();
}

void PlayScreen_Script::showNoVoiceNotice() {
    if (!noVoiceNotice_)
        noVoiceNotice_ = &buildNoticeBand(layer_->node(), "readAloudNotice", "readAloudNoticeText",
                                          "No voice reads this language aloud.", canvasWidth, canvasHeight);
    noVoiceNotice_->setActive(true);
    invoke(&PlayScreen_Script::hideNoVoiceNotice, kNoticeSeconds);
}

void PlayScreen_Script::hideNoVoiceNotice() {
    if (noVoiceNotice_) noVoiceNotice_->setActive(false);
}

void PlayScreen_Script::onDestroy() { stopReadingAloudFor(this); }

} // namespace talune
