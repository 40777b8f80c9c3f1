#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace talune {

// The screen that stands in front of the whole game once an update is due: the update
// picture, a title and an "Update Now" button that runs onUpdate. It lives on a root node
// named "UpdateScreen" with a UI layer of its own.
engine::Node& buildUpdateScreen(std::function<void()> onUpdate);

} // namespace talune
