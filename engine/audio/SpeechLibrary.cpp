// The speech library (espeak-ng) behind renderSpeech. The library keeps one global state, so
// every call into it takes one lock.
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <mutex>

#include "engine/audio/Speech.h"
#include "engine/audio/SpeechLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A little slower than the library's usual pace: pages are read to be listened to, not skimmed.
constexpr int kWordsPerMinute = 150;

// What the library's C callback needs to reach, carried as user data; both pointers refer to
// objects that outlive the synthesis call.
struct Rendering {
    std::vector<std::int16_t>* samples;
    const std::function<bool()>* cancelled;
};

// Called by the library with each batch of samples, which are appended to the sound. Returning 1
// stops the synthesis and 0 continues it, so a cancelled page ends at the next batch rather than
// at its last word.
int takeSamples(short* wav, int count, espeak_EVENT* events) {
    auto* rendering = events ? static_cast<Rendering*>(events->user_data) : nullptr;
    if (!rendering) return 0;
    if (wav && count > 0) rendering->samples->insert(rendering->samples->end(), wav, wav + count);
    return (*rendering->cancelled)() ? 1 : 0;
}

std::mutex libraryLock;
int sampleRate = 0;
bool started = false;

// Under the lock.
bool libraryReady() {
    if (!started) {
        // Set before the outcome is known, so a failed start is neither retried nor logged again;
        // the rate stays 0 and later calls report not ready.
        started = true;
        // Synchronous output makes espeak_Synth deliver samples through the callback and return
        // when finished, which lets the caller use a local buffer.
        sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (sampleRate <= 0) {
            logError("the speech library cannot start: no voices will read aloud");
            sampleRate = 0;
        } else {
            espeak_SetSynthCallback(takeSamples);
        }
    }
    return sampleRate > 0;
}

} // namespace

bool speechVoiceExists(const std::string& voice) {
    std::lock_guard lock(libraryLock);
    return libraryReady() && espeak_SetVoiceByName(voice.c_str()) == EE_OK;
}

std::optional<SpokenSound> renderSpeech(const std::string& text, const std::string& voice,
                                        const std::function<bool()>& cancelled) {
    // Held for the whole rendering, since the chosen voice and rate are global to the library.
    std::lock_guard lock(libraryLock);
    if (!libraryReady() || espeak_SetVoiceByName(voice.c_str()) != EE_OK) return std::nullopt;
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    SpokenSound sound;
    sound.sampleRate = sampleRate;
    Rendering rendering{&sound.samples, &cancelled};
    // The size counts the terminating zero, hence the + 1.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &rendering);
    // Asked again because a cancelled synthesis may leave a partial sound, which must not be
    // returned.
    if (result != EE_OK || cancelled()) return std::nullopt;
    return sound;
}

std::optional<SpokenSound> renderSpeech(const std::string& text, const std::string& voice) {
    static const std::function<bool()> never = [] { return false; };
    return renderSpeech(text, voice, never);
}

std::string wavBytes(const SpokenSound& sound) {
    // Writes the lowest byte first, as WAV requires: 36 in four bytes becomes 24 00 00 00 in hex.
    auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::string wav = "RIFF";
    // The size field counts what follows it: 36 header bytes plus the samples. Three samples are 6
    // data bytes, so it holds 42 and the whole file is 50 bytes.
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);         // PCM
    le(wav, 1, 2);         // mono
    le(wav, rate, 4);
    le(wav, rate * 2, 4);  // bytes a second
    le(wav, 2, 2);         // bytes a frame
    le(wav, 16, 2);        // bits a sample
    wav += "data";
    le(wav, dataBytes, 4);
    for (std::int16_t s : sound.samples) le(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

} // namespace engine
