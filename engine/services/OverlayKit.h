#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace engine::overlay {

// Small builders for the full-screen overlays the desktop services draw over the game.

// A root node with a UI layer over everything, and a dark backdrop that takes every
// press so nothing under the overlay is reached.
Node& createOverlay(const std::string& name, int sortOrder, Color backdrop);

Node& child(const std::string& name, Node& parent, Vec2 size, Vec2 position);
Node& panel(const std::string& name, Node& parent, Vec2 size, Vec2 position, Color colour);
Node& label(const std::string& name, Node& parent, Vec2 size, const std::string& text, const std::string& fontPath,
            Color colour);

} // namespace engine::overlay
