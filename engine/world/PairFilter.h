#pragma once
#include <cstdint>

namespace engine::world {

// What decides whether two boxes may touch at all, before where they stand is looked at: a
// trigger on at least one side, and each box on a layer that the other meets. Layers are
// bits; by default a box is on the first layer and meets every layer, so that a game sets
// them only to spare the pass contacts that neither side would act on.
struct PairFilter {
    bool trigger = false;
    std::uint32_t layers = 1;
    std::uint32_t meets = ~std::uint32_t{0};

    bool admits(const PairFilter& other) const {
        return (trigger || other.trigger) && (layers & other.meets) != 0 && (other.layers & meets) != 0;
    }
    bool operator==(const PairFilter&) const = default;
};

} // namespace engine::world
