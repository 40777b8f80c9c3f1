// The contact pass against the plainest possible one: every pair of boxes tested in every
// frame, the touching sets compared frame by frame. Random scenes move, scale, turn and
// switch their boxes and change the layers they are on and meet; both broad phases must give
// exactly the reference's events, also when most boxes are a crowd of triggers on a layer
// that does not meet itself (as a game's enemies are).
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/world/ContactWorld.h"
#include "world_contacts_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::world::BoxCollider;
using engine::world::BroadPhaseKind;
using engine::world::ContactWorld;
using Lines = std::vector<std::string>;
using namespace world_test;

namespace {

constexpr int kBoxes = 160;
constexpr int kFrames = 40;

struct RandomScene {
    RandomScene(unsigned seed, bool crowded) : rng(seed) {
        // Two moving holders carry some boxes, scaled and turned with them.
        for (int h = 0; h < 2; ++h) holders.push_back(&scene.createNode("holder" + std::to_string(h)));
        for (int i = 0; i < kBoxes; ++i) {
            Node& n = boxNode(scene, journal, "b" + std::to_string(i), {coordinate(), coordinate()}, size(), chance(0.5));
            if (chance(0.2)) n.setParent(holders[static_cast<std::size_t>(i) % holders.size()], false);
            if (chance(0.2)) n.localRotation = uniform(0, 360);
            if (chance(0.3)) placeOnLayers(boxOf(n));
            if (crowded && chance(0.7)) joinCrowd(boxOf(n));
            boxes.push_back(&n);
        }
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Often on the edges of the grid's cells, where boxes meet edge to edge.
    float coordinate() { return chance(0.2) ? 2.0f * static_cast<float>(std::uniform_int_distribution(-6, 6)(rng)) : uniform(-12, 12); }
    Vec2 size() {
        if (chance(0.05)) return {uniform(20, 40), uniform(20, 40)};  // spread over many cells
        if (chance(0.05)) return {0, uniform(0, 2)};                  // no area at all
        if (chance(0.3)) return {2, 2};                               // a whole cell
        return {uniform(0.05f, 3), uniform(0.05f, 3)};
    }

    // One of two layers, meeting one, the other or both.
    void placeOnLayers(BoxCollider& box) {
        box.layers = chance(0.5) ? 1u : 2u;
        box.meetsLayers = std::uniform_int_distribution(1u, 3u)(rng);
    }

    static void joinCrowd(BoxCollider& box) {
        box.isTrigger = true;
        box.layers = 4;
        box.meetsLayers = ~4u;
    }

    void change() {
        for (Node* h : holders) {
            h->localPosition.x += uniform(-1, 1);
            h->localScale = {uniform(0.5f, 2), uniform(0.5f, 2), 1};
            h->localRotation += uniform(0, 30);
        }
        for (Node* n : boxes) {
            if (chance(0.5)) n->localPosition = n->localPosition + engine::Vec3{uniform(-1, 1), uniform(-1, 1), 0};
            if (chance(0.03)) boxOf(*n).setEnabled(!boxOf(*n).enabled());
            if (chance(0.03)) boxOf(*n).isTrigger = !boxOf(*n).isTrigger;
            if (chance(0.02)) n->setActive(!n->activeSelf());
            if (chance(0.02)) placeOnLayers(boxOf(*n));
        }
        if (chance(0.3)) holders[0]->setActive(!holders[0]->activeSelf());
    }

    std::mt19937 rng;
    Scene scene;
    Lines journal;
    std::vector<Node*> holders, boxes;
};

// The pairs that overlap now, in the order the boxes were added, found without a broad phase.
std::set<std::pair<int, int>> touchingByEveryPair(const std::vector<Node*>& boxes) {
    std::set<std::pair<int, int>> touching;
    for (int i = 0; i < kBoxes; ++i) {
        const BoxCollider& a = boxOf(*boxes[static_cast<std::size_t>(i)]);
        for (int j = i + 1; j < kBoxes; ++j) {
            const BoxCollider& b = boxOf(*boxes[static_cast<std::size_t>(j)]);
            const bool layersMeet = (a.layers & b.meetsLayers) != 0 && (b.layers & a.meetsLayers) != 0;
            if (a.takesPart() && b.takesPart() && (a.isTrigger || b.isTrigger) && layersMeet &&
                a.worldShape().overlaps(b.worldShape()))
                touching.insert({i, j});
        }
    }
    return touching;
}

Lines heardFor(const std::vector<std::pair<int, int>>& pairs, const std::vector<Node*>& boxes, const char* what) {
    Lines lines;
    for (auto [i, j] : pairs) {
        const std::string a = boxes[static_cast<std::size_t>(i)]->name, b = boxes[static_cast<std::size_t>(j)]->name;
        lines.push_back(a + " " + what + " " + b);
        lines.push_back(b + " " + what + " " + a);
    }
    return lines;
}

class ContactsMatchEveryPair : public ::testing::TestWithParam<std::tuple<unsigned, BroadPhaseKind, bool>> {};

TEST_P(ContactsMatchEveryPair, FrameByFrame) {
    const auto [seed, kind, crowded] = GetParam();
    RandomScene world(seed, crowded);
    ContactWorld::of(world.scene).setBroadPhase(kind);
    std::set<std::pair<int, int>> before;
    std::size_t contactsSeen = 0;
    for (int f = 0; f < kFrames; ++f) {
        const std::set<std::pair<int, int>> now = touchingByEveryPair(world.boxes);
        std::vector<std::pair<int, int>> ended, begun;
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(ended));
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(begun));
        Lines expected = heardFor(ended, world.boxes, "exit");
        const Lines enters = heardFor(begun, world.boxes, "enter");
        expected.insert(expected.end(), enters.begin(), enters.end());
        ASSERT_EQ(frame(world.scene, world.journal), expected) << "frame " << f;
        contactsSeen += now.size();
        before = now;
        world.change();
    }
    EXPECT_GT(contactsSeen, std::size_t{kFrames});  // the scenes are crowded enough to tell
}

INSTANTIATE_TEST_SUITE_P(Seeds, ContactsMatchEveryPair,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 17u, 99u, 2024u),
                                            ::testing::Values(BroadPhaseKind::Grid, BroadPhaseKind::Tree),
                                            ::testing::Bool()),
                         [](const auto& scene) {
                             return std::string(std::get<1>(scene.param) == BroadPhaseKind::Grid ? "Grid" : "Tree") +
                                    std::to_string(std::get<0>(scene.param)) + (std::get<2>(scene.param) ? "Crowd" : "");
                         });

} // namespace
