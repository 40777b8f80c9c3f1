// The story screen read aloud: each step's text and the options it offers, spoken as the step
// is shown, and a notice, once a run, when the language has no voice.
#include "engine/core/Node.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/ContentTable.h"
#include "game/mainScripts/Main.h"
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
    if (!noVoiceNotice_) {
        const float w = canvasWidth, h = canvasHeight;
        noVoiceNotice_ = &engine::Node::create("readAloudNotice", &layer_->node());
        noVoiceNotice_->size = {w, h / 10};
        noVoiceNotice_->localPosition = {0, h / 2 - h / 10, 0};
        noVoiceNotice_->addComponent<engine::ui::Image>().color = {0, 0, 0, 0.7f};
        engine::Node& label = engine::Node::create("readAloudNoticeText", noVoiceNotice_);
        label.size = {w * 0.9f, h / 10};
        auto& text = label.addComponent<engine::ui::Text>();
        text.text = Main::getLangLabel("No voice reads this language aloud.");
        text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
        text.alignment = engine::ui::TextAlignment::MiddleCenter;
        text.bestFit = true;
        text.maxSize = static_cast<int>(w / 25 * Main::aFontSize);
        text.color = {1, 1, 1, 1};
    }
    noVoiceNotice_->setActive(true);
    invoke(&PlayScreen_Script::hideNoVoiceNotice, kNoticeSeconds);
}

void PlayScreen_Script::hideNoVoiceNotice() {
    if (noVoiceNotice_) noVoiceNotice_->setActive(false);
}

void PlayScreen_Script::onDestroy() { stopReadingAloudFor(this); }

} // namespace talune
