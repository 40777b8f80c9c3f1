// Music streamed from its file on the one stream, beside effects decoded whole, on the
// silent audio device; and no sound at all without a device.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using engine::AudioSource;

namespace {

struct MusicTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(engine::audio().open(resources, /*silent=*/true)); }
    void TearDown() override { engine::audio().close(); }

    AudioSource& channel(const std::string& name) { return scene.createNode(name).addComponent<AudioSource>(); }

    engine::Resources resources{TALUNE_DEFAULT_RESOURCES};
    engine::Scene scene;
};

TEST_F(MusicTest, MusicIsStreamedAndEffectsDecoded) {
    AudioSource& music = channel("music");
    music.setMusic("raw/sad1");
    ASSERT_TRUE(music.clip()->loaded());
    EXPECT_TRUE(music.clip()->streamed());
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
    scene.step();
    next.play();
    EXPECT_TRUE(next.isPlaying());
    const void* gone = &next;
    scene.find("next")->destroy();
    scene.step();
    EXPECT_FALSE(engine::audio().ownsStream(gone));
}

TEST_F(MusicTest, MusicIsRefusedAsAOneShotAndEffectsStillPlay) {
    AudioSource& effects = channel("effects");
    std::string logged;
    engine::setLogListener([&](engine::LogLevel, std::string_view line) { logged += line; });
    effects.playOneShot(engine::audio().stream("raw/sad0"));
    engine::resetLog();
    EXPECT_EQ(effects.oneShotsPlaying(), 0);
    EXPECT_NE(logged.find("raw/sad0"), std::string::npos);
    effects.playOneShot(engine::audio().clip("raw/can"));
    EXPECT_EQ(effects.oneShotsPlaying(), 1);
}

TEST(NoSoundDevice, ClipsReadAsNotLoadedAndNothingPlays) {
    engine::Scene scene;
    AudioSource& music = scene.createNode("music").addComponent<AudioSource>();
    ASSERT_FALSE(engine::audio().isOpen());
    music.setMusic("raw/sad0");
    music.play();
    EXPECT_FALSE(music.clip()->loaded());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(engine::audio().clip("raw/can")->loaded());
}

} // namespace
