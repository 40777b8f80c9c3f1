// Music streamed from its file on the one stream, beside effects decoded whole (at once, or
// ahead on the sound decoder's thread), on the silent audio device; and no sound at all
// without a device.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using engine::AudioSource;

namespace {

// TearDown closes the mixer before the members are destroyed, so the sources still in the scene
// are destroyed with the audio already closed.
struct MusicTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(engine::audio().open(resources, /*silent=*/true)); }
    void TearDown() override { engine::audio().close(); }

    // Each channel gets a node of its own, so a test can find it by name and destroy it alone.
    AudioSource& channel(const std::string& name) { return scene.createNode(name).addComponent<AudioSource>(); }

    engine::Resources resources{TALUNE_DEFAULT_RESOURCES};
    engine::Scene scene;
};

TEST_F(MusicTest, MusicIsStreamedAndEffectsDecoded) {
    AudioSource& music = channel("music");
    music.setMusic("raw/sad1");
    ASSERT_TRUE(music.clip()->loaded());
    EXPECT_TRUE(music.clip()->streamed());
    // A streamed clip counts as loaded yet has no chunk, so loaded() alone does not mean that
    // chunk() can be used.
    EXPECT_EQ(music.clip()->chunk(), nullptr);
    const auto effect = engine::audio().clip("raw/can");
    ASSERT_TRUE(effect->loaded());
    EXPECT_FALSE(effect->streamed());
    // The same path asked for again is the same open stream, not a second one.
    EXPECT_EQ(engine::audio().stream("raw/sad1"), music.clip());
}

TEST_F(MusicTest, TheOneStreamPlaysForTheLastChannelThatStartedMusic) {
    AudioSource& first = channel("first");
    AudioSource& second = channel("second");
    first.setMusic("raw/sad0");
    second.setMusic("raw/sad1");
    // Looping keeps the music from ending by itself, so only stop() can make the last check pass.
    second.loop = true;
    first.play();
    EXPECT_TRUE(first.isPlaying());
    second.play();
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(first.isPlaying());
    // The channel that lost the stream no longer stops or changes it.
    first.stop();
    first.setVolume(0);
    EXPECT_TRUE(second.isPlaying());
    second.stop();
    EXPECT_FALSE(second.isPlaying());
}

TEST_F(MusicTest, MusicStopsWithItsChannel) {
    AudioSource& music = channel("music");
    music.setMusic("raw/sad1");
    music.loop = true;
    music.play();
    ASSERT_TRUE(music.isPlaying());
    AudioSource& next = channel("next");
    next.setMusic("raw/sad0");
    scene.find("music")->destroy();
    // The step comes before next.play(), so the first channel is already gone when the second
    // takes the stream.
    scene.step();
    next.play();
    EXPECT_TRUE(next.isPlaying());
    // Kept as a bare address because the source is destroyed before the last check. It is only
    // compared, never followed.
    const void* gone = &next;
    scene.find("next")->destroy();
    scene.step();
    EXPECT_FALSE(engine::audio().ownsStream(gone));
}

TEST_F(MusicTest, MusicIsRefusedAsAOneShotAndEffectsStillPlay) {
    AudioSource& effects = channel("effects");
    std::string logged;
    // The listener writes to a local string, so resetLog() has to remove it before the test
    // returns.
    engine::setLogListener([&](engine::LogLevel, std::string_view line) { logged += line; });
    effects.playOneShot(engine::audio().stream("raw/sad0"));
    engine::resetLog();
    EXPECT_EQ(effects.oneShotsPlaying(), 0);
    // The refusal has to name the sound, so that the log shows which call was wrong.
    EXPECT_NE(logged.find("raw/sad0"), std::string::npos);
    effects.playOneShot(engine::audio().clip("raw/can"));
    EXPECT_EQ(effects.oneShotsPlaying(), 1);
}

TEST_F(MusicTest, EffectsAskedForAheadAreTheSameSoundsAsThoseDecodedAtOnce) {
    const std::vector<std::string> paths{"raw/can", "raw/gun2", "raw/ghost", "raw/as"};
    std::vector<std::shared_ptr<engine::AudioClip>> ahead;
    for (const auto& path : paths) ahead.push_back(engine::audio().clipAhead(path));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        // Compares pointers: asking with clip() after clipAhead() must give back the same object,
        // not a second decode of equal content.
        EXPECT_EQ(engine::audio().clip(paths[i]), ahead[i]) << "one clip per path, however it was asked for";
        std::string error;
        // Decodes past the clip cache, which gives a chunk this test owns and must free itself.
        // The reference is its length in bytes; the samples are not compared.
        Mix_Chunk* atOnce = engine::decodeSound(*resources.resolve(engine::ResourceKind::Sound, paths[i]), error);
        ASSERT_NE(atOnce, nullptr) << error;
        // Nothing here waits for the decoder's thread, so loaded() must give the final answer even
        // for a sound whose turn has not come. It also guards the chunk() call that follows.
        ASSERT_TRUE(ahead[i]->loaded());
        EXPECT_EQ(ahead[i]->chunk()->alen, atOnce->alen);
        Mix_FreeChunk(atOnce);
    }
    AudioSource& effects = channel("effects");
    effects.playOneShot(engine::audio().clipAhead("raw/can"));
    EXPECT_EQ(effects.oneShotsPlaying(), 1);
}

TEST_F(MusicTest, EffectsAskedForAheadCanBeMissingOrOutlivedByTheMixer) {
    // A missing sound still gives a clip object, so callers can ask loaded() without a null check.
    EXPECT_FALSE(engine::audio().clipAhead("raw/no_such_sound")->loaded());
    // Closing the mixer with decodes still queued or under way frees them (ASan watches)
    // and leaves the clips reading as not loaded.
    std::vector<std::shared_ptr<engine::AudioClip>> ahead;
    // Nothing asks these clips whether they are loaded before the close, since that could let the
    // decodes finish first.
    for (const char* path : {"raw/gun6", "raw/iscorrect", "raw/isfinish", "raw/islocked"})
        ahead.push_back(engine::audio().clipAhead(path));
    engine::audio().close();
    for (const auto& clip : ahead) EXPECT_FALSE(clip->loaded());
    // Opening again shows that a path whose decode was dropped by the close can be asked for
    // afresh, and leaves the mixer open for TearDown to close.
    ASSERT_TRUE(engine::audio().open(resources, /*silent=*/true));
    EXPECT_TRUE(engine::audio().clipAhead("raw/gun6")->loaded());
}

// Uses no fixture, so nothing opens the device. The ASSERT stops the test if an earlier one left
// it open, as the checks would then mean nothing.
TEST(NoSoundDevice, ClipsReadAsNotLoadedAndNothingPlays) {
    engine::Scene scene;
    AudioSource& music = scene.createNode("music").addComponent<AudioSource>();
    ASSERT_FALSE(engine::audio().isOpen());
    music.setMusic("raw/sad0");
    music.play();
    EXPECT_FALSE(music.clip()->loaded());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(engine::audio().clip("raw/can")->loaded());
    EXPECT_FALSE(engine::audio().clipAhead("raw/gun2")->loaded());
}

} // namespace
