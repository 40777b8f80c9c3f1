#pragma once
#include <string>

namespace engine {

class Scene;

// The whole node tree as one JSON document: every node with its name, active flag, tag and
// children, and where it has them its text, sprite, rectangle size and local position.
std::string dumpScene(const Scene& scene);

} // namespace engine
