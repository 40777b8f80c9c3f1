#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <optional>

#include "engine/world/BroadPhase.h"

namespace engine::world {
namespace {

// A box spread over more cells than this is tested against every box instead.
constexpr std::int64_t kMaxCellsPerBox = 64;

std::int32_t cellOf(float coordinate, float inverseCell) {
    // Far-off boxes share the outermost cells rather than overflow.
    const float c = std::clamp(std::floor(coordinate * inverseCell), -1.0e9f, 1.0e9f);
    return static_cast<std::int32_t>(c);
}

class GridBroadPhase : public BroadPhase {
public:
    explicit GridBroadPhase(float cellSize) : inverseCell_(1.0f / cellSize) {}

    // The boxes of one filter that does not meet itself (the crowd of a game, such as its
    // enemies, that ignores itself) need no cells of their own: only the others are put in
    // cells and paired, and each box of the crowd is then looked up in their cells. The
    // grid then holds and sorts the few, not the many.
    void findPairs(const std::vector<BroadProxy>& proxies, std::vector<ProxyPair>& out) override {
        const std::optional<PairFilter> crowd = crowdOf(proxies);
        fillCells(proxies, crowd);
        sortIntoBuckets();
        for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b) pairWithinBucket(bucketStart_[b], bucketStart_[b + 1], out);
        lookUpCrowd(proxies, out);
        pairOversized(proxies, out);
    }

private:
    // A box in one cell, with what pairing needs of it close at hand.
    struct Entry {
        std::int32_t x, y;
        std::uint32_t proxy;
        bool oneCell;  // the whole box lies in this cell
        PairFilter filter;
        Bounds bounds;
    };

    // The filter most boxes have (by a majority vote), if it does not meet itself.
    static std::optional<PairFilter> crowdOf(const std::vector<BroadProxy>& proxies) {
        PairFilter candidate;
        std::size_t lead = 0;
        for (const BroadProxy& p : proxies) {
            if (lead == 0) candidate = p.filter;
            if (p.filter == candidate) ++lead;
            else --lead;
        }
        if (lead == 0 || candidate.admits(candidate)) return std::nullopt;
        return candidate;
    }

    struct Cells {
        std::int32_t x0, x1, y0, y1;
        bool one() const { return x0 == x1 && y0 == y1; }
        bool tooMany() const { return (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > kMaxCellsPerBox; }
    };
    Cells cellsOf(const Bounds& b) const {
        return {cellOf(b.min.x, inverseCell_), cellOf(b.max.x, inverseCell_), cellOf(b.min.y, inverseCell_),
                cellOf(b.max.y, inverseCell_)};
    }

    void fillCells(const std::vector<BroadProxy>& proxies, const std::optional<PairFilter>& crowd) {
        entries_.clear();
        oversized_.clear();
        crowd_.clear();
        isOversized_.assign(proxies.size(), false);
        for (std::uint32_t i = 0; i < proxies.size(); ++i) {
            const Cells c = cellsOf(proxies[i].bounds);
            if (c.tooMany()) {
                oversized_.push_back(i);
                isOversized_[i] = true;
            } else if (crowd && proxies[i].filter == *crowd) {
                crowd_.push_back(i);
            } else {
                for (std::int32_t y = c.y0; y <= c.y1; ++y)
                    for (std::int32_t x = c.x0; x <= c.x1; ++x)
                        entries_.push_back({x, y, i, c.one(), proxies[i].filter, proxies[i].bounds});
            }
        }
    }

    std::size_t bucketOf(std::int32_t x, std::int32_t y) const {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & bucketMask_;
    }
    std::size_t bucketOf(const Entry& e) const { return bucketOf(e.x, e.y); }

    // The entries in order of their left edges (a radix sort), then a stable counting sort of
    // them by bucket: each bucket comes out in order of left edges, however crowded its cells,
    // in time linear in the entries. Cells that share a bucket are told apart when pairing.
    void sortIntoBuckets() {
        sortByLeftEdge();
        std::size_t buckets = 16;
        while (buckets < 2 * entries_.size()) buckets *= 2;
        bucketMask_ = buckets - 1;
        bucketStart_.assign(buckets + 1, 0);
        for (const Entry& e : entries_) ++bucketStart_[bucketOf(e) + 1];
        for (std::size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
        sorted_.resize(entries_.size());
        fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
        for (const std::uint32_t i : order_) sorted_[fill_[bucketOf(entries_[i])]++] = entries_[i];
    }

    // A float's bits made to sort as the float does (bounds are finite).
    static std::uint32_t sortable(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    }

    // order_ becomes the entries' indices by left edge, a byte of the key at a time.
    void sortByLeftEdge() {
        const std::size_t n = entries_.size();
        keys_.resize(n);
        order_.resize(n);
        spare_.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            keys_[i] = sortable(entries_[i].bounds.min.x);
            order_[i] = i;
        }
        for (int shift = 0; shift < 32; shift += 8) {
            std::array<std::uint32_t, 257> start{};
            for (const std::uint32_t i : order_) ++start[((keys_[i] >> shift) & 0xFF) + 1];
            for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
            for (const std::uint32_t i : order_) spare_[start[(keys_[i] >> shift) & 0xFF]++] = i;
            order_.swap(spare_);
        }
    }

    // A pair that shares several cells is reported only from the cell holding the lower-left
    // corner of where their bounds overlap; a box within one cell shares no other.
    bool ownsPair(const Entry& a, const Entry& b) const {
        if (a.oneCell || b.oneCell) return true;
        return cellOf(std::max(a.bounds.min.x, b.bounds.min.x), inverseCell_) == a.x &&
               cellOf(std::max(a.bounds.min.y, b.bounds.min.y), inverseCell_) == a.y;
    }

    // Within a bucket, in order of left edges: a box meets only those of its cell that start
    // before it ends.
    void pairWithinBucket(std::size_t begin, std::size_t end, std::vector<ProxyPair>& out) {
        for (std::size_t i = begin; i < end; ++i) {
            const Entry& ei = sorted_[i];
            for (std::size_t j = i + 1; j < end; ++j) {
                const Entry& ej = sorted_[j];
                if (ej.bounds.min.x >= ei.bounds.max.x) break;
                if (ej.x != ei.x || ej.y != ei.y || !ei.filter.admits(ej.filter) || !ei.bounds.overlaps(ej.bounds) || !ownsPair(ei, ej))
                    continue;
                out.push_back({std::min(ei.proxy, ej.proxy), std::max(ei.proxy, ej.proxy)});
            }
        }
    }

    // Each box of the crowd against the boxes in its cells, in order of their left edges.
    void lookUpCrowd(const std::vector<BroadProxy>& proxies, std::vector<ProxyPair>& out) const {
        for (const std::uint32_t i : crowd_) {
            const Bounds& b = proxies[i].bounds;
            const Cells c = cellsOf(b);
            for (std::int32_t y = c.y0; y <= c.y1; ++y)
                for (std::int32_t x = c.x0; x <= c.x1; ++x) {
                    const Entry asked{x, y, i, c.one(), proxies[i].filter, b};
                    const std::size_t bucket = bucketOf(x, y);
                    for (std::size_t j = bucketStart_[bucket]; j < bucketStart_[bucket + 1]; ++j) {
                        const Entry& e = sorted_[j];
                        if (e.bounds.min.x >= b.max.x) break;
                        if (e.x != x || e.y != y || !asked.filter.admits(e.filter) || !b.overlaps(e.bounds) || !ownsPair(asked, e))
                            continue;
                        out.push_back({std::min(i, e.proxy), std::max(i, e.proxy)});
                    }
                }
        }
    }

    void pairOversized(const std::vector<BroadProxy>& proxies, std::vector<ProxyPair>& out) const {
        for (const std::uint32_t big : oversized_) {
            for (std::uint32_t j = 0; j < proxies.size(); ++j) {
                if (j == big || (isOversized_[j] && j < big)) continue;  // two big ones pair once
                if (!proxies[big].filter.admits(proxies[j].filter)) continue;
                if (proxies[big].bounds.overlaps(proxies[j].bounds)) out.push_back({std::min(big, j), std::max(big, j)});
            }
        }
    }

    float inverseCell_;
    std::vector<Entry> entries_, sorted_;
    std::vector<std::uint32_t> oversized_, crowd_;
    std::vector<bool> isOversized_;
    std::vector<std::uint32_t> bucketStart_, fill_;
    std::vector<std::uint32_t> keys_, order_, spare_;
    std::size_t bucketMask_ = 0;
};

} // namespace

std::unique_ptr<BroadPhase> makeGridBroadPhase(float cellSize) { return std::make_unique<GridBroadPhase>(cellSize); }

} // namespace engine::world
