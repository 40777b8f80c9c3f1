// What a world sprite shows over game time, and the pictures made in code.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/world/MadeTexture.h"
#include "engine/world/WorldSprite.h"

using engine::Scene;
using engine::world::SpriteFrame;
using engine::world::WorldSprite;

namespace {

// Asks for the picture at a given scene frame and packs the answer as a SpriteFrame, so that it
// can be compared with the entries handed to animate().
SpriteFrame shown(const WorldSprite& sprite, int at) {
    const auto s = sprite.shownAt(static_cast<std::uint64_t>(at));
    return {s.picture, s.frame};
}

TEST(WorldSpriteFrames, WithoutAnAnimationItsOwnPictureAndFrame) {
    Scene scene;
    auto& sprite = scene.createNode("chest").addComponent<WorldSprite>();
    sprite.setSprite("sheets/chests");
    sprite.frame = 12;
    // The scene frame asked for makes no difference without an animation.
    EXPECT_EQ(shown(sprite, 500), (SpriteFrame{"sheets/chests", 12}));
}

struct AnimationCase {
    const char* what;
    int startFrame;  // scene frame at which the animation starts
    float framesPerSecond;
    bool loop;
    // Counted from the scene's beginning, not from the start of the animation. With a start at 30
    // and a look at 41, 11 frames have passed, and 11 / 6 gives entry 1; counting from zero would
    // give 41 / 6 = 6, which wraps round four entries to 2.
    int atFrame;     // scene frame looked at
    int expected;    // index into the frame list
};

class WorldSpriteAnimation : public testing::TestWithParam<AnimationCase> {};

// Four frames; at 60 scene frames a second, 10 pictures a second change every 6 scene frames.
INSTANTIATE_TEST_SUITE_P(
    Timing, WorldSpriteAnimation,
    testing::Values(AnimationCase{"the first at once", 0, 10, true, 0, 0},
                    AnimationCase{"still the first one frame short", 0, 10, true, 5, 0},
                    AnimationCase{"the second exactly on time", 0, 10, true, 6, 1},
                    AnimationCase{"counted from the start, not from zero", 30, 10, true, 41, 1},
                    AnimationCase{"the last", 0, 10, true, 23, 3},
                    AnimationCase{"looping back to the first", 0, 10, true, 24, 0},
                    AnimationCase{"not looping: stays on the last", 0, 10, false, 600, 3},
                    AnimationCase{"a third of a second each at 3 a second", 0, 3, true, 20, 1},
                    AnimationCase{"no rate: the first for good", 0, 0, true, 600, 0}));

TEST_P(WorldSpriteAnimation, FollowsGameTime) {
    const AnimationCase& c = GetParam();
    Scene scene;
    auto& sprite = scene.createNode("enemy").addComponent<WorldSprite>();
    // The steps come before animate(), because the animation takes the scene's current frame as
    // its start.
    for (int i = 0; i < c.startFrame; ++i) scene.step();
    // The list mixes separate pictures with two frames of one sheet, so both the path and the
    // frame number have to follow the animation.
    const std::vector<SpriteFrame> frames{{"fx/explosion_1", 0}, {"fx/explosion_2", 0}, {"sheet", 3}, {"sheet", 4}};
    sprite.animate(frames, c.framesPerSecond, c.loop);
    // The scene is not stepped on to atFrame: what is shown follows from the frame number passed
    // in, so later moments can be asked for directly. For example, 24 / 6 = 4 wraps to entry 0
    // when looping, while 600 / 6 = 100 stops at entry 3 when not.
    EXPECT_EQ(shown(sprite, c.atFrame), frames[static_cast<std::size_t>(c.expected)]) << c.what;
}

TEST(WorldSpriteFrames, StoppingShowsTheSpritesOwnPictureAgain) {
    Scene scene;
    auto& sprite = scene.createNode("ghost").addComponent<WorldSprite>();
    sprite.setSprite("ghosts/a1");
    sprite.animate({{"ghosts/a1", 0}, {"ghosts/a2", 0}}, 6);
    EXPECT_TRUE(sprite.animating());
    // At 6 pictures a second each lasts 10 scene frames, so frame 10 is the first to show the
    // second picture.
    EXPECT_EQ(shown(sprite, 10).picture, "ghosts/a2");
    sprite.stopAnimation();
    EXPECT_FALSE(sprite.animating());
    EXPECT_EQ(shown(sprite, 10).picture, "ghosts/a1");
}

TEST(MadeTextures, ThePathNamesTheSizeAndColour) {
    const std::string path = engine::world::makeTexture(16, 8, {1, 0.5f, 0, 0.25f});
    EXPECT_EQ(path, engine::world::makeTexture(16, 8, {1, 0.5f, 0, 0.25f})) << "made again, the same picture";
    EXPECT_NE(path, engine::world::makeTexture(8, 16, {1, 0.5f, 0, 0.25f}));
    const auto made = engine::world::madeTexture(path);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width, 16);
    EXPECT_EQ(made->height, 8);
    // The leeway of 1 / 255 allows for a channel rounded to eight bits: 0.5 would become 127 / 255
    // or 128 / 255, neither of them exact.
    EXPECT_NEAR(made->color.g, 0.5f, 1.0f / 255);
    EXPECT_NEAR(made->color.a, 0.25f, 1.0f / 255);
    EXPECT_TRUE(engine::resourcePathProblem(path)) << "never a packaged resource's path";
}

TEST(MadeTextures, OtherPathsAndImpossibleSizesAreNotMadeTextures) {
    EXPECT_FALSE(engine::world::madeTexture("drawable/actionGame/ghosta1"));
    // makeTexture() gives back a path even for an impossible size; the refusal comes when
    // madeTexture() reads it.
    EXPECT_FALSE(engine::world::madeTexture(engine::world::makeTexture(0, 4, {})));
    EXPECT_FALSE(engine::world::madeTexture(engine::world::makeTexture(4, -1, {})));
    EXPECT_FALSE(engine::world::madeTexture(engine::world::makeTexture(engine::world::kLargestMadeTexture + 1, 1, {})));
    // The whole path has to match, so one extra character at the end is enough to have it refused.
    EXPECT_FALSE(engine::world::madeTexture(engine::world::makeTexture(4, 4, {}) + "0"));
    EXPECT_FALSE(engine::world::madeTexture("/made/4x4#ffffff"));
}

} // namespace
