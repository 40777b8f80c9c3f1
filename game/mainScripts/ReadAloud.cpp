/*
 * Keeps the read-aloud switch in the settings store and passes page text to the speaker.
 * readPageAloud() picks the voice for Main::aLangDetecter and remembers the reader, so that a
 * later stopReadingAloudFor() acts only for the latest one. The switch count, the last reader and
 * the languages already reported live in this source file until resetReadAloudState() clears them.
 */
#include "game/mainScripts/ReadAloud.h"

#include <array>
#include <set>
#include <utility>

#include "engine/audio/Speech.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr const char* kSwitchKey = "readAloud";

// The speech library's names of the voices for the game's languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kVoices = {{
    {"arabic", "ar"}, {"english", "en"}, {"russian", "ru"}, {"india", "hi"}, {"french", "fr"},
    {"german", "de"}, {"filipino", "fil"}, {"dutch", "nl"}, {"turkish", "tr"}, {"sweden", "sv"},
    {"thai", "th"}, {"chine", "cmn"}, {"spanish", "es"}, {"persian", "fa"},
}};

int switches = 0;
// Only compared, never dereferenced, so it may outlive the screen it points to.
const void* lastReader = nullptr;
std::set<std::string> toldWithoutVoice;

bool endsSentence(std::string_view text) {
    // Marks outside ASCII take several bytes in UTF-8, so whole strings are compared, not single
    // characters.
    static constexpr std::array<std::string_view, 8> marks = {".", "!", "?", "…", "。", "！", "？", "؟"};
    for (std::string_view mark : marks)
        if (text.ends_with(mark)) return true;
    return false;
}

// The result is a view into the same text: " Hi \n" has its first kept character at 1 and its last
// at 2, which gives "Hi".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \n\r\t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n\r\t") - first + 1);
}

} // namespace

bool readAloudOn() { return engine::platform().settings->getInt(kSwitchKey) != 0; }

void setReadAloud(bool on) {
    engine::SettingsStore& settings = *engine::platform().settings;
    settings.setInt(kSwitchKey, on ? 1 : 0);
    settings.save();
    ++switches;
    if (!on) engine::speaker().stop();
}

int readAloudSwitches() { return switches; }

std::string readAloudLabel() { return Main::getLangLabel(readAloudOn() ? "Read aloud: on" : "Read aloud: off"); }

std::string voiceOf(std::string_view languageWord) {
    for (const auto& [word, voice] : kVoices)
        if (word == languageWord) return std::string(voice);
    return {};
}

std::string spokenPage(std::string_view text, const std::vector<std::string>& options) {
    std::string spoken;
    auto add = [&](std::string_view part) {
        part = trimmed(part);
        if (part.empty()) return;
        // "Go" and "Left" become "Go. Left", while "Run!" and "Left" become "Run! Left". Blank
        // parts were dropped above, so they add no stray full stop.
        if (!spoken.empty()) spoken += endsSentence(spoken) ? " " : ". ";
        spoken += part;
    };
    add(text);
    for (const std::string& option : options) add(option);
    return spoken;
}

bool readPageAloud(const std::string& text, const void* reader) {
    // Recorded even with the switch off or no voice found, so an earlier screen that closes later
    // no longer counts as the reader.
    lastReader = reader;
    // Switched off, nothing is being read: switching off stopped it.
    if (!readAloudOn()) return true;
    engine::Speaker& speaker = engine::speaker();
    // Comes before the voice check, so the old page falls silent even when the new one cannot be
    // read.
    speaker.stop();
    const std::string voice = voiceOf(Main::aLangDetecter);
    if (voice.empty() || !speaker.hasVoice(voice)) return false;
    if (!text.empty()) speaker.speak(text, voice);
    return true;
}

void stopReadingAloud() {
    if (readAloudOn()) engine::speaker().stop();
}

void stopReadingAloudFor(const void* reader) {
    if (reader == lastReader) stopReadingAloud();
}

bool firstTimeWithoutVoice(const std::string& languageWord) { return toldWithoutVoice.insert(languageWord).second; }

void ReadAloudKey::update() {
    if (engine::input().keyDown(engine::Key::ReadAloud)) setReadAloud(!readAloudOn());
}

void resetReadAloudState() {
    switches = 0;
    lastReader = nullptr;
    toldWithoutVoice.clear();
}

} // namespace talune
