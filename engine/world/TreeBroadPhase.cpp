#include <box2d/b2_dynamic_tree.h>

#include "engine/world/BroadPhase.h"

namespace engine::world {
namespace {

b2AABB toBox2d(const Bounds& b) {
    b2AABB r;
    r.lowerBound.Set(b.min.x, b.min.y);
    r.upperBound.Set(b.max.x, b.max.y);
    return r;
}

Vec2 centreOf(const Bounds& b) { return (b.min + b.max) * 0.5f; }

// Box2D keeps each box in the tree with a margin and with room for where it is heading, so a
// box that moves a little is not reinserted. Each trigger asks the tree for what its bounds
// meet; a pair of triggers is reported by the one that comes first.
class TreeBroadPhase : public BroadPhase {
public:
    void findPairs(const std::vector<BroadProxy>& proxies, std::vector<ProxyPair>& out) override {
        follow(proxies);
        proxies_ = &proxies;
        out_ = &out;
        for (std::uint32_t i = 0; i < proxies.size(); ++i) {
            if (!proxies[i].filter.trigger) continue;
            asking_ = i;
            tree_.Query(this, toBox2d(proxies[i].bounds));
        }
        proxies_ = nullptr;
        out_ = nullptr;
    }

    // Called by the tree for every box whose fattened bounds meet the asking one's.
    bool QueryCallback(int32 treeId) {
        const std::uint32_t j = indexOfTreeId_[static_cast<std::size_t>(treeId)];
        const std::vector<BroadProxy>& proxies = *proxies_;
        if (j == asking_ || (proxies[j].filter.trigger && j < asking_)) return true;
        if (proxies[asking_].filter.admits(proxies[j].filter) && proxies[asking_].bounds.overlaps(proxies[j].bounds))
            out_->push_back({std::min(asking_, j), std::max(asking_, j)});
        return true;
    }

private:
    struct Entry {
        std::uint32_t serial;
        int32 treeId;
        Vec2 centre;
    };

    // Brings the tree to this pass's boxes: both lists are in serial order, so one walk finds
    // the boxes that are new, those that moved and those that are gone.
    void follow(const std::vector<BroadProxy>& proxies) {
        next_.clear();
        std::size_t e = 0;
        for (const BroadProxy& p : proxies) {
            while (e < entries_.size() && entries_[e].serial < p.serial) tree_.DestroyProxy(entries_[e++].treeId);
            const Vec2 centre = centreOf(p.bounds);
            if (e < entries_.size() && entries_[e].serial == p.serial) {
                Entry entry = entries_[e++];
                const Vec2 moved = centre - entry.centre;
                tree_.MoveProxy(entry.treeId, toBox2d(p.bounds), b2Vec2(moved.x, moved.y));
                entry.centre = centre;
                next_.push_back(entry);
            } else {
                next_.push_back({p.serial, tree_.CreateProxy(toBox2d(p.bounds), nullptr), centre});
            }
        }
        while (e < entries_.size()) tree_.DestroyProxy(entries_[e++].treeId);
        entries_.swap(next_);
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            const auto id = static_cast<std::size_t>(entries_[i].treeId);
            if (id >= indexOfTreeId_.size()) indexOfTreeId_.resize(id + 1);
            indexOfTreeId_[id] = i;
        }
    }

    b2DynamicTree tree_;
    std::vector<Entry> entries_, next_;
    std::vector<std::uint32_t> indexOfTreeId_;
    const std::vector<BroadProxy>* proxies_ = nullptr;
    std::vector<ProxyPair>* out_ = nullptr;
    std::uint32_t asking_ = 0;
};

} // namespace

std::unique_ptr<BroadPhase> makeTreeBroadPhase() { return std::make_unique<TreeBroadPhase>(); }

} // namespace engine::world
