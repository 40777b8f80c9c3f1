// One-shot sounds in turn over a few channels, each with its own volume, on the silent
// audio device of headless runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ChannelRotation.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using engine::AudioSource;
using engine::ChannelRotation;
using engine::Node;
using engine::Scene;

namespace {

// The members are built before SetUp runs, so the rotation and its sources are made while the
// mixer is still closed.
struct ChannelRotationTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(engine::audio().open(resources, /*silent=*/true)); }
    void TearDown() override { engine::audio().close(); }

    // How many one-shots each channel is playing.
    std::vector<int> playing() const {
        std::vector<int> n;
        // Follows each channel without a null check, so it can't be used once the node is
        // destroyed.
        for (std::size_t i = 0; i < rotation.size(); ++i) n.push_back(rotation.channel(i)->oneShotsPlaying());
        return n;
    }

    engine::Resources resources{TALUNE_DEFAULT_RESOURCES};
    // The order of these members matters: the node comes from the scene and the rotation is built
    // on the node.
    Scene scene;
    Node& node = scene.createNode("sounds");
    ChannelRotation rotation{node, 3, 0.5f};
};

TEST_F(ChannelRotationTest, ChannelsAreAudioSourcesOfTheNodeWithTheirOwnVolume) {
    ASSERT_EQ(rotation.size(), 3u);
    EXPECT_EQ(node.components().size(), 3u);
    // Only channel 2 is changed; channel 0 keeping 0.5 shows that the volume is not shared.
    rotation.channel(2)->setVolume(0.25f);
    EXPECT_FLOAT_EQ(rotation.channel(0)->volume(), 0.5f);
    EXPECT_FLOAT_EQ(rotation.channel(2)->volume(), 0.25f);
    EXPECT_EQ(rotation.channel(3), nullptr);
}

TEST_F(ChannelRotationTest, EachSoundTakesTheNextChannelAndTheTurnWrapsAround) {
    const auto clip = engine::audio().clip("raw/can");
    ASSERT_TRUE(clip->loaded());
    EXPECT_EQ(rotation.next(), 0u);
    rotation.playOneShot(clip, 0.5f);
    EXPECT_EQ(playing(), (std::vector<int>{1, 0, 0}));
    rotation.playOneShot(clip, 0.5f);
    rotation.playOneShot(clip, 0.5f);
    EXPECT_EQ(playing(), (std::vector<int>{1, 1, 1}));
    // Three sounds over three channels bring the turn from 0 through 1 and 2 back to 0.
    EXPECT_EQ(rotation.next(), 0u);
    rotation.playOneShot(clip, 0.5f);
    EXPECT_EQ(playing(), (std::vector<int>{2, 1, 1}));  // on the first channel again, over its last one
    EXPECT_EQ(rotation.next(), 1u);
}

TEST_F(ChannelRotationTest, TheTurnPassesWhenNothingCanPlay) {
    // The clip is not loaded, so nothing starts, but the turn still moves from 0 to 1.
    rotation.playOneShot(engine::audio().clip("raw/no such sound"), 0.5f);
    EXPECT_EQ(rotation.next(), 1u);
    EXPECT_EQ(playing(), (std::vector<int>{0, 0, 0}));
}

TEST_F(ChannelRotationTest, ChannelsGoWithTheirNode) {
    node.destroy();
    scene.step();
    EXPECT_EQ(rotation.channel(0), nullptr);
    // With its channels gone the rotation must accept the call without touching them, and the turn
    // still moves on.
    rotation.playOneShot(engine::audio().clip("raw/can"));
    EXPECT_EQ(rotation.next(), 1u);
}

} // namespace
