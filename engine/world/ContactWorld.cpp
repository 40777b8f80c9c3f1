/*
 * Keeps the boxes of a scene in slots sorted by serial and turns their overlaps into enter and
 * exit calls. A pass copies what it needs of the boxes into parallel lists, reduces them to sorted
 * pair keys and splits those against the contacts of the last pass. Callbacks run only after these
 * lists are complete, so the telling steps work from serials and look each box up again. The
 * sorted order of slots and keys carries the whole pass: binary searches, set operations and
 * merges all depend on it.
 */
#include "engine/world/ContactWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/TellBehaviours.h"

namespace engine::world {
namespace {

// What the scene's contact slot holds: the pass, and through it the world it belongs to.
// The pass holds the world too, should a callback empty the slot.
struct ContactPass {
    std::shared_ptr<ContactWorld> world;
    void operator()() const {
        // A local copy, because a callback that empties the slot may destroy this object, and its
        // member with it, while step is still running.
        const std::shared_ptr<ContactWorld> keep = world;
        keep->step();
    }
};

// The smaller serial goes into the high half, so 7 and 3 give the same key as 3 and 7, and sorted
// keys run by first serial, then by second.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return std::uint64_t{a} << 32 | b;
}
std::uint32_t firstOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t secondOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

bool finite(const Bounds& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

enum class Contact { Enter, Exit };

// Both nodes are held by the telling, so neither can go while the other's behaviours run.
void tellBoth(Node& a, Node& b, Contact what) {
    const std::shared_ptr<Node> keepA = a.shared_from_this(), keepB = b.shared_from_this();
    auto tellOf = [what](Node& other) {
        return [what, &other](Behaviour& behaviour) {
            if (what == Contact::Enter) behaviour.onTriggerEnter2D(other);
            else behaviour.onTriggerExit2D(other);
        };
    };
    // Nothing is checked between the two tellings: b's behaviours hear of the contact whatever a's
    // have just done.
    tellBehaviours(a, tellOf(b));
    tellBehaviours(b, tellOf(a));
}

} // namespace

ContactWorld& ContactWorld::of(Scene& scene) {
    if (ContactWorld* world = find(scene)) return *world;
    auto world = std::make_shared<ContactWorld>();
    scene.contactPass = ContactPass{world};
    return *world;
}

ContactWorld* ContactWorld::find(const Scene& scene) {
    // The target is null when the slot is empty or holds some other callable, and then the scene
    // counts as having no contact world.
    const auto* pass = scene.contactPass.target<ContactPass>();
    return pass ? pass->world.get() : nullptr;
}

ContactWorld::ContactWorld(BroadPhaseKind kind) : broadPhase_(makeBroadPhase(kind)) {}

ContactWorld::~ContactWorld() {
    for (const Slot& s : slots_)
        if (s.box) s.box->world_.reset();
}

// The contacts live in touching_, not in the broad phase, so a change of kind neither ends nor
// begins any.
void ContactWorld::setBroadPhase(BroadPhaseKind kind) { broadPhase_ = makeBroadPhase(kind); }

void ContactWorld::add(BoxCollider& box) {
    // This needs a world already owned by a shared_ptr, as of() makes it; otherwise the box would
    // get an empty reference.
    box.world_ = weak_from_this();
    box.serial_ = nextSerial_++;
    // Serials grow with each box, so appending keeps the slots sorted for the binary searches.
    slots_.push_back({box.serial_, box.enabled(), &box, &box.node()});
}

std::vector<ContactWorld::Slot>::iterator ContactWorld::slotOf(std::uint32_t serial) {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), serial,
                               [](const Slot& s, std::uint32_t v) { return s.serial < v; });
    return it != slots_.end() && it->serial == serial ? it : slots_.end();
}

void ContactWorld::remove(std::uint32_t serial) {
    auto it = slotOf(serial);
    if (it == slots_.end()) return;
    // The slot is only emptied here and erased at the start of the next pass, so a box may be
    // removed while forEachBox walks the slots. Lookups by this serial give null from now on.
    it->box = nullptr;
    slotsToDrop_ = true;
}

void ContactWorld::switched(const BoxCollider& box) {
    auto it = slotOf(box.serial_);
    if (it != slots_.end()) it->switchedOn = box.enabled();
}

BoxCollider* ContactWorld::boxOf(std::uint32_t serial) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), serial,
                               [](const Slot& s, std::uint32_t v) { return s.serial < v; });
    return it != slots_.end() && it->serial == serial ? it->box : nullptr;
}

void ContactWorld::forEachBox(const std::function<void(BoxCollider&)>& visit) const {
    for (const Slot& s : slots_)
        if (s.box) visit(*s.box);
}

void ContactWorld::step() {
    gatherBoxes();
    findOverlaps();
    compareWithLastPass();
    tellEnded();
    tellBegun();
}

void ContactWorld::gatherBoxes() {
    // Emptied slots must go before the loop below, which uses the box and node pointers of
    // switched-on slots without a null check.
    if (slotsToDrop_) std::erase_if(slots_, [](const Slot& s) { return !s.box; });
    slotsToDrop_ = false;
    proxies_.clear();
    shapes_.clear();
    owners_.clear();
    // Ask for the next boxes and nodes that are switched on ahead of need, both at once (a
    // cache line each), and the node's parent once the node is at hand.
    constexpr std::size_t kAhead = 16, kParentsAhead = 8;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (i + kAhead < slots_.size() && slots_[i + kAhead].switchedOn) {
            __builtin_prefetch(slots_[i + kAhead].box);
            __builtin_prefetch(slots_[i + kAhead].node);
        }
        if (i + kParentsAhead < slots_.size() && slots_[i + kParentsAhead].switchedOn)
            __builtin_prefetch(slots_[i + kParentsAhead].node->parent());
        const Slot& s = slots_[i];
        if (!s.switchedOn || !s.box->takesPart()) continue;
        BoxShape shape = s.box->worldShape();
        // The broad phase relies on finite bounds. A box left out here is in no pair, so its
        // contacts end with this pass.
        if (!finite(shape.bounds())) continue;
        // The three lists grow together: one index names the same box in each, and the pairs from
        // the broad phase use that index.
        proxies_.push_back({s.serial, shape.bounds(), s.box->filter()});
        shapes_.push_back(shape);
        owners_.push_back(s.node);
    }
}

void ContactWorld::findOverlaps() {
    candidates_.clear();
    broadPhase_->findPairs(proxies_, candidates_);
    std::erase_if(candidates_, [this](const ProxyPair& p) {
        // Boxes of one node never touch each other; that cheap comparison comes before the exact
        // test.
        return owners_[p.first] == owners_[p.second] || !shapes_[p.first].overlaps(shapes_[p.second]);
    });
    putInKeyOrder();
}

// The proxies are in serial order, so pairs in the order of their boxes' places are in key
// order: counted out by the first box, then each box's few partners sorted. Linear where
// one sort of all the keys is not.
void ContactWorld::putInKeyOrder() {
    // With three boxes and the pairs (0,2), (1,2), (0,1), the counts 0,2,1,0 add up to the starts
    // 0,2,3,3. The partners are filled in as 2,1,2, and sorting each box's range gives (0,1),
    // (0,2), (1,2).
    pairsFrom_.assign(proxies_.size() + 1, 0);
    for (const ProxyPair& p : candidates_) ++pairsFrom_[p.first + 1];
    for (std::size_t i = 1; i < pairsFrom_.size(); ++i) pairsFrom_[i] += pairsFrom_[i - 1];
    partners_.resize(candidates_.size());
    // A separate copy serves as write positions, because the starts are needed unchanged to
    // delimit the ranges below.
    fill_.assign(pairsFrom_.begin(), pairsFrom_.end() - 1);
    for (const ProxyPair& p : candidates_) partners_[fill_[p.first]++] = p.second;
    overlapping_.clear();
    for (std::uint32_t first = 0; first < proxies_.size(); ++first) {
        const auto from = partners_.begin() + pairsFrom_[first], to = partners_.begin() + pairsFrom_[first + 1];
        std::sort(from, to);
        for (auto it = from; it != to; ++it) overlapping_.push_back(pairKey(proxies_[first].serial, proxies_[*it].serial));
    }
}

void ContactWorld::compareWithLastPass() {
    ended_.clear();
    begun_.clear();
    merged_.clear();
    // Both inputs must be sorted. If A and B touched before and B and C overlap now, A has ended,
    // C has begun and B carries on.
    std::set_difference(touching_.begin(), touching_.end(), overlapping_.begin(), overlapping_.end(),
                        std::back_inserter(ended_));
    std::set_difference(overlapping_.begin(), overlapping_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(begun_));
    std::set_intersection(touching_.begin(), touching_.end(), overlapping_.begin(), overlapping_.end(),
                          std::back_inserter(merged_));
    // Only the contacts that carry on are kept here; tellBegun adds the new ones once they are
    // told.
    touching_.swap(merged_);
}

void ContactWorld::tellEnded() {
    for (const std::uint64_t key : ended_) {
        BoxCollider* a = boxOf(firstOf(key));
        BoxCollider* b = boxOf(secondOf(key));
        // A box that was merely switched off still gets its exit. If either box is gone or its
        // node is to be destroyed, neither side is told, and the contact is already out of
        // touching_.
        if (!a || !b || a->node().destroyRequested() || b->node().destroyRequested()) continue;
        tellBoth(a->node(), b->node(), Contact::Exit);
    }
}

void ContactWorld::tellBegun() {
    told_.clear();
    for (const std::uint64_t key : begun_) {
        BoxCollider* a = boxOf(firstOf(key));
        BoxCollider* b = boxOf(secondOf(key));
        // Earlier callbacks of this pass may have changed either box. A pair skipped here is not
        // recorded, so if it overlaps again at the next pass it counts as newly begun.
        if (!a || !b || !a->takesPart() || !b->takesPart() || !a->filter().admits(b->filter())) continue;
        // Recorded before the callbacks run, so that a box they switch off still has a contact to
        // end at the next pass.
        told_.push_back(key);
        tellBoth(a->node(), b->node(), Contact::Enter);
    }
    merged_.clear();
    // The told keys are a subset of begun_ in the same order and share none with touching_, so the
    // merge stays sorted and free of duplicates.
    std::merge(touching_.begin(), touching_.end(), told_.begin(), told_.end(), std::back_inserter(merged_));
    touching_.swap(merged_);
}

} // namespace engine::world
