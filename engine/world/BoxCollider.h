#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/BoxShape.h"
#include "engine/world/PairFilter.h"

namespace engine::world {

class ContactWorld;

// A box on a node, for trigger contacts and pointer presses in the world. Its size and
// offset are in the node's local units, so the box scales (and turns) with the node and its
// parents. `setEnabled` switches it on and off. Contacts need a trigger on at least one side
// and each box on a layer the other meets (see PairFilter); two boxes of the same node never
// touch each other. A box takes part whether or not its node has a Body.
class BoxCollider : public Component {
public:
    bool belongsToWorld() const override { return true; }
    BoxCollider() = default;
    explicit BoxCollider(Vec2 boxSize, bool trigger = false) : size(boxSize), isTrigger(trigger) {}
    ~BoxCollider() override;

    Vec2 size{1, 1};
    Vec2 offset;
    bool isTrigger = false;
    std::uint32_t layers = PairFilter{}.layers;
    std::uint32_t meetsLayers = PairFilter{}.meets;

    PairFilter filter() const { return {isTrigger, layers, meetsLayers}; }

    // Switched on, on a node that is active in the hierarchy and whose destroy was not asked.
    bool takesPart() const;
    // Where the box stands now.
    BoxShape worldShape() const;

private:
    void onAttached() override;
    void onSwitched() override;

    friend class ContactWorld;
    std::weak_ptr<ContactWorld> world_;
    std::uint32_t serial_ = 0;
};

} // namespace engine::world
