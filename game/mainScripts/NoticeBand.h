#pragma once
#include <string>

namespace engine {
class Node;
}

namespace talune {

// A band across the top of `layerRoot` (a node with a UI layer, or a screen's layer node)
// with one translated line on it, for short notices that must not stop play: presses go
// through it.
engine::Node& buildNoticeBand(engine::Node& layerRoot, const std::string& bandName, const std::string& lineName,
                              const std::string& label, float width, float height);

} // namespace talune
