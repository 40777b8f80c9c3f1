#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/world/BoxShape.h"
#include "engine/world/PairFilter.h"

namespace engine::world {

// A box as the broad phase sees it: its bounds, what it may touch, and a serial that names
// the same box from pass to pass.
struct BroadProxy {
    std::uint32_t serial = 0;
    Bounds bounds;
    PairFilter filter;
};

// Two boxes by their indices in the pass, first < second.
struct ProxyPair {
    std::uint32_t first = 0, second = 0;
};

// Finds the pairs of boxes worth an exact test without testing every pair.
class BroadPhase {
public:
    virtual ~BroadPhase() = default;
    // Appends every pair whose bounds overlap and whose filters admit each other, each pair
    // once, in no particular order. The proxies come in ascending serial order and
    // have finite bounds.
    virtual void findPairs(const std::vector<BroadProxy>& proxies, std::vector<ProxyPair>& out) = 0;
};

// The grid is the default: on the crowded scenes of bench/bench_world.cpp, where every box
// moves every frame, it finds the pairs several times faster than the tree, which reinserts
// most boxes at every pass.
enum class BroadPhaseKind { Grid, Tree };

// A uniform grid of square cells, filled anew at every pass.
inline constexpr float kGridCellSize = 2.0f;
std::unique_ptr<BroadPhase> makeGridBroadPhase(float cellSize = kGridCellSize);
// Box2D's dynamic tree of fattened bounds, kept from pass to pass.
std::unique_ptr<BroadPhase> makeTreeBroadPhase();
std::unique_ptr<BroadPhase> makeBroadPhase(BroadPhaseKind kind);

} // namespace engine::world
