// The speech library behind reading aloud: real speech in every voice the game reads with,
// as a WAV file that is not silent, and the speaker that plays it on the mixer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Speech.h"
#include "engine/platform/Resources.h"
#include "engine/testing/ScratchFolder.h"
#include "platform_test_support.h"

using namespace engine;

namespace {

// Root mean square, the loudness of the samples: 300 and -400 give the square root of 125000,
// about 354, and pure silence gives 0. No samples also count as 0, which avoids dividing by zero.
double rms(const std::int16_t* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

// Channel -1 makes SDL_mixer count over all its channels.
int playingChannels() { return Mix_Playing(-1); }

} // namespace

// Rendered to a WAV file and read back as any player would read it.
TEST(Speech, EveryVoiceOfTheGameSpeaksAudibly) {
    const std::pair<const char*, const char*> pages[] = {
        {"en", "Talune lifts her lantern."}, {"ar", "ترفع تالون فانوسها."}, {"ru", "Талуне поднимает фонарь."},
        {"hi", "तालुने अपनी लालटेन उठाती है।"}, {"fr", "Talune lève sa lanterne."}, {"de", "Talune hebt ihre Laterne."},
        {"nl", "Talune heft haar lantaarn op."}, {"tr", "Talune fenerini kaldırıyor."}, {"sv", "Talune lyfter sin lykta."},
        {"th", "ทาลูนยกตะเกียงขึ้น"}, {"cmn", "塔露恩举起她的灯笼。"}, {"es", "Talune levanta su farol."},
        {"fa", "تالون فانوسش را بالا می‌برد."},
    };
    ScratchFolder folder;
    for (const auto& [voice, text] : pages) {
        const auto sound = renderSpeech(text, voice);
        ASSERT_TRUE(sound) << voice;
        const auto file = folder / (std::string(voice) + ".wav");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before SDL loads it.
        std::ofstream(file, std::ios::binary) << wavBytes(*sound);

        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &data, &bytes), nullptr) << voice << ": " << SDL_GetError();
        EXPECT_EQ(spec.channels, 1);
        EXPECT_EQ(spec.freq, sound->sampleRate);
        // Two bytes a sample on one channel: 44100 bytes at 22050 Hz last one second.
        const double seconds = static_cast<double>(bytes) / 2 / spec.freq;
        EXPECT_GT(seconds, 0.5) << voice;
        EXPECT_LT(seconds, 10) << voice;
        EXPECT_GT(rms(reinterpret_cast<const std::int16_t*>(data), bytes / 2), 500) << voice << " is silent";
        // SDL allocated the samples, and they are needed until the loudness is measured.
        SDL_FreeWAV(data);
    }
}

TEST(Speech, AVoiceThatIsMissingRendersNothing) {
    EXPECT_FALSE(renderSpeech("Magandang gabi.", "fil"));
    EXPECT_FALSE(speaker().hasVoice("fil"));
    // Shows that hasVoice() does not simply refuse every name.
    EXPECT_TRUE(speaker().hasVoice("en"));
}

TEST(Speech, TheSpeakerPlaysOnTheMixerAndStopsWhenTold) {
    const Resources resources(TALUNE_DEFAULT_RESOURCES);
    ASSERT_TRUE(audio().open(resources, true));
    speaker().speak("The first page, which the second one cuts off.", "en");
    speaker().speak("The second page.", "en");
    // The sound may start some time after speak() returns, so the test waits for a channel before
    // it counts them.
    ASSERT_TRUE(engine::testing::drainUntil([] { return playingChannels() > 0; }));
    EXPECT_EQ(playingChannels(), 1) << "one page at a time";
    speaker().stop();
    // Checked without waiting: the channel must be free by the time stop() returns.
    EXPECT_EQ(playingChannels(), 0);
    setSpeaker(nullptr);
    audio().close();
}
