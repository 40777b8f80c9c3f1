#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads text aloud in a voice, named by its language ("en", "fr", "cmn", ...). One
// utterance at a time: a new one, or stop(), cuts off what was being said.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual bool hasVoice(const std::string& voice) = 0;
    // Says the text (UTF-8, in reading order, not a display form) in the voice; a voice that
    // is missing says nothing.
    virtual void speak(const std::string& text, const std::string& voice) = 0;
    virtual void stop() = 0;
};

// The installed speaker: the speech library's, made when first used, unless replaced.
Speaker& speaker();
// Installs a speaker (a test's fake); null goes back to the speech library's, ending the
// one there was and whatever it was saying.
void setSpeaker(std::unique_ptr<Speaker> replacement);

// Speech as sound: 16-bit mono samples.
struct SpokenSound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// The text rendered by the speech library in the voice, on the calling thread; nothing when
// the voice is missing or the library cannot start.
std::optional<SpokenSound> renderSpeech(const std::string& text, const std::string& voice);
// The sound as the bytes of a WAV file.
std::string wavBytes(const SpokenSound& sound);

} // namespace engine
