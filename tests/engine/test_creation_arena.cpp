#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Components of the sizes and alignments a game gives them, each filled with a pattern of
// its node's number, so that two objects handed the same memory show it.
template <std::size_t Bytes, std::size_t Alignment = alignof(std::uint32_t)>
struct alignas(Alignment) Filled : Component {
    explicit Filled(std::uint32_t seed) { words.fill(seed); }
    bool holds(std::uint32_t seed) const {
        for (std::uint32_t w : words)
            if (w != seed) return false;
        return true;
    }
    std::array<std::uint32_t, Bytes / sizeof(std::uint32_t)> words;
};

using Small = Filled<8>;
using Medium = Filled<200>;
using Large = Filled<3000>;  // larger than the pieces the arena hands out
using Aligned = Filled<48, 64>;

void addAll(Node& node, std::uint32_t seed) {
    node.localPosition = {static_cast<float>(seed), 0, 0};
    node.addComponent<Small>(seed);
    node.addComponent<Medium>(seed);
    node.addComponent<Large>(seed);
    node.addComponent<Aligned>(seed);
}

bool intact(const Node& node) {
    const auto seed = static_cast<std::uint32_t>(node.localPosition.x);
    return node.name == "n" + std::to_string(seed) && node.getComponent<Small>()->holds(seed) &&
           node.getComponent<Medium>()->holds(seed) && node.getComponent<Large>()->holds(seed) &&
           node.getComponent<Aligned>()->holds(seed);
}

} // namespace

// Enough nodes to fill several of the arena's blocks, every other one destroyed and its memory
// handed to the next ones made: every object keeps its own bytes and its alignment.
TEST(CreationArena, NodesMadeDestroyedAndMadeAgainKeepTheirOwnMemory) {
    Scene scene;
    std::uint32_t made = 0;
    auto make = [&](int count) {
        for (int i = 0; i < count; ++i, ++made) addAll(scene.createNode("n" + std::to_string(made)), made);
    };
    make(6000);
    for (std::size_t i = 0; i < scene.roots().size(); i += 2) scene.roots()[i]->destroy();
    scene.step();
    make(6000);
    ASSERT_EQ(scene.roots().size(), 9000u);
    int broken = 0, misaligned = 0;
    for (const auto& node : scene.roots()) {
        if (!intact(*node)) ++broken;
        if (reinterpret_cast<std::uintptr_t>(node->getComponent<Aligned>()) % 64 != 0) ++misaligned;
    }
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(misaligned, 0);
}

// Game state keeps handles past the scene they pointed into: they read absent, and a scene
// made afterwards works as the first did.
TEST(CreationArena, HandlesOutliveTheirScene) {
    Ref<Node> node;
    Ref<Medium> component;
    {
        Scene scene;
        Node& n = scene.createNode("n7");
        addAll(n, 7);
        node = n.ref();
        component = refOf(*n.getComponent<Medium>());
    }
    EXPECT_FALSE(node);
    EXPECT_FALSE(component);
    Scene next;
    Node& again = next.createNode("n8");
    addAll(again, 8);
    EXPECT_TRUE(intact(again));
}
