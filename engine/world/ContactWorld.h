#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/world/BroadPhase.h"
#include "engine/world/BoxShape.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace engine::world {

class BoxCollider;

// The boxes of one scene and their trigger contacts. The scene owns it through its contact
// slot, where it is installed when the scene's first box is added; each frame's contact pass
// then finds the overlapping pairs (a broad phase, then exact tests), compares them with
// those of the previous pass and tells both nodes of every contact that ended, then of every
// one that began, each in the order the boxes were added.
//
// What the callbacks do is safe: boxes switched off or turned solid, nodes made inactive or
// destroyed, new boxes added, even the scene cleared. Every event is checked again just
// before it is told: a contact whose box no longer takes part by then is not begun, and a
// box switched off by a callback ends its contacts at the next pass.
class ContactWorld : public std::enable_shared_from_this<ContactWorld> {
public:
    // The contact world of the scene, made and installed on first use.
    static ContactWorld& of(Scene& scene);
    // The scene's contact world, if it has one.
    static ContactWorld* find(const Scene& scene);

    explicit ContactWorld(BroadPhaseKind kind = BroadPhaseKind::Grid);
    ~ContactWorld();
    ContactWorld(const ContactWorld&) = delete;
    ContactWorld& operator=(const ContactWorld&) = delete;

    void setBroadPhase(BroadPhaseKind kind);

    // One contact pass.
    void step();

    // Pairs of boxes in contact after the last pass.
    std::size_t contactCount() const { return touching_.size(); }
    // Every box of the scene, in the order they were added.
    void forEachBox(const std::function<void(BoxCollider&)>& visit) const;

private:
    friend class BoxCollider;
    void add(BoxCollider& box);
    void remove(std::uint32_t serial);
    void switched(const BoxCollider& box);

    struct Slot {
        std::uint32_t serial;
        bool switchedOn;  // the box's switch, so that the pass skips an off box untouched
        BoxCollider* box;  // null once the box is gone
        const Node* node;  // the box's, kept here so that both can be fetched ahead at once
    };
    std::vector<Slot>::iterator slotOf(std::uint32_t serial);
    BoxCollider* boxOf(std::uint32_t serial) const;
    void gatherBoxes();
    void findOverlaps();
    void putInKeyOrder();
    void compareWithLastPass();
    void tellEnded();
    void tellBegun();

    std::vector<Slot> slots_;  // ascending serials
    std::uint32_t nextSerial_ = 1;
    bool slotsToDrop_ = false;
    std::unique_ptr<BroadPhase> broadPhase_;

    // Pairs as (first serial << 32 | second serial), sorted: the contacts both sides were
    // told of.
    std::vector<std::uint64_t> touching_;

    // Working lists of one pass, kept to spare allocations: the boxes that take part, the
    // pairs whose bounds overlap, those whose boxes do, and how they differ from the last pass.
    std::vector<BroadProxy> proxies_;
    std::vector<BoxShape> shapes_;
    std::vector<const Node*> owners_;
    std::vector<ProxyPair> candidates_;  // then those whose boxes overlap
    std::vector<std::uint32_t> pairsFrom_, fill_, partners_;
    std::vector<std::uint64_t> overlapping_, ended_, begun_, told_, merged_;
};

} // namespace engine::world
