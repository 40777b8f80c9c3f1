// The speaker in the browser: the page's own speech synthesis, in the voices the browser
// has for the language, beside the game's mixer; while the game is muted it says nothing.
#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/audio/SoundSwitches.h"
#include "engine/audio/Speech.h"

namespace engine {
namespace {

// The browser names voices by language tag ("en-US", "zh-CN"); the game by language
// ("en", "cmn"), so Mandarin is looked for as Chinese.
EM_JS(int, pageHasVoice, (const char* voice), {
    if (typeof speechSynthesis === "undefined") return 0;
    var wanted = UTF8ToString(voice);
    if (wanted === "cmn") wanted = "zh";
    return speechSynthesis.getVoices().some(function(v) {
        return v.lang.toLowerCase().split(/[-_]/)[0] === wanted.toLowerCase();
    }) ? 1 : 0;
});
EM_JS(void, pageSpeak, (const char* text, const char* voice), {
    if (typeof speechSynthesis === "undefined") return;
    speechSynthesis.cancel();
    var lang = UTF8ToString(voice);
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = lang === "cmn" ? "zh" : lang;
    speechSynthesis.speak(utterance);
});
EM_JS(void, pageStopSpeaking, (), {
    if (typeof speechSynthesis !== "undefined") speechSynthesis.cancel();
});

class BrowserSpeaker : public Speaker {
public:
    ~BrowserSpeaker() override { stop(); }
    bool hasVoice(const std::string& voice) override { return pageHasVoice(voice.c_str()) != 0; }
    void speak(const std::string& text, const std::string& voice) override {
        if (allSoundMuted()) return;
        pageSpeak(text.c_str(), voice.c_str());
    }
    void stop() override { pageStopSpeaking(); }
};

std::unique_ptr<Speaker>& installed() {
    static std::unique_ptr<Speaker> speaker;
    return speaker;
}

} // namespace

Speaker& speaker() {
    if (!installed()) installed() = std::make_unique<BrowserSpeaker>();
    return *installed();
}

void setSpeaker(std::unique_ptr<Speaker> replacement) { installed() = std::move(replacement); }

} // namespace engine
