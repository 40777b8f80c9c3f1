#pragma once

namespace engine {
class Node;
}

namespace talune {

// A weapon node: tag, picture, box and static body, at the camera, depth 3.
engine::Node& makeWeaponNode(engine::Node& parent, const char* name, const char* tag, const char* picture,
                             float box, float scale);
// Switches a spent weapon's picture and box on or off.
void showWeapon(engine::Node& weapon, bool shown);

} // namespace talune
