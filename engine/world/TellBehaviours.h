#pragma once
#include <functional>

namespace engine {
class Behaviour;
class Node;
} // namespace engine

namespace engine::world {

// Hands every started behaviour of the node to `tell`, in the order they were added, for as
// long as the node's destroy is not asked. Behaviours added meanwhile are told too. The node
// is kept alive meanwhile, whatever the behaviours do.
void tellBehaviours(Node& node, const std::function<void(Behaviour&)>& tell);

} // namespace engine::world
