#include "engine/world/TellBehaviours.h"

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace engine::world {

void tellBehaviours(Node& node, const std::function<void(Behaviour&)>& tell) {
    const std::shared_ptr<Node> keepNode = node.shared_from_this();
    // Indexed, not iterated: a behaviour may add components, and none can be taken away.
    const auto& components = node.components();
    for (std::size_t i = 0; i < components.size() && !node.destroyRequested(); ++i) {
        const std::shared_ptr<Component> keep = components[i];
        auto* behaviour = dynamic_cast<Behaviour*>(keep.get());
        if (behaviour && behaviour->started()) tell(*behaviour);
    }
}

} // namespace engine::world
