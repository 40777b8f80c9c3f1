#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/world/WorldText.h"

namespace engine {
class Node;
}
namespace engine::world {
class Camera;
class WorldSprite;
}

namespace talune {

// The main camera the action play draws with and moves: the scene's node tagged for it,
// given an orthographic camera if it has none yet.
engine::Node& actionCameraNode();
engine::world::Camera& actionCamera();

// Puts a holder of the play under the UI layer of the node "ActionPlayScreen" (made square
// on a landscape screen), keeping its place, and tells the layer and its size.
void placeUnderPlayLayer(engine::Node& holder, engine::Ref<engine::ui::UILayer>& layer, float& height, float& width);

// A child node at a local position with a sprite of a picture, a scale and a drawing order.
engine::world::WorldSprite& addWorldSprite(engine::Node& parent, const std::string& name, const std::string& picture,
                                           engine::Vec3 localPosition, engine::Vec3 scale, int sortingOrder);

// The action mode's world text: character size 0.25, font size 4 x trunc(k x the game's
// font factor), font and material of the game's font for the language.
engine::world::WorldText& addActionText(engine::Node& node, const std::string& text, float k,
                                        engine::world::TextAnchor anchor);

// The game cannot measure glyphs (the renderer holds the fonts), so the action views judge a
// text's width from its characters, generously: half the font size for each, the whole of it
// for an ideograph, lines 1.25 font sizes apart. A text whose estimate does not fit stays readable as follows.
//
// Shrinks the text's font size until its widest line fits `width` local units of its node;
// a text that fits keeps its size.
void shrinkToWidth(engine::world::WorldText& text, float width);
// How far a node's local units reach toward the nearer side of the visible field, measured
// from its origin: what a text centred on it may use on each side.
float localRoomToScreenSide(const engine::Node& node);

// The width, in its own units, inside the inner line of the backdrop of the level-up view and
// the end screen.
inline constexpr float kViewInnerWidth = 8.8f;

// A view's centred title, shrunk where it would cross the backdrop's inner line or reach the
// screen's sides (keeping a margin).
void fitTitle(engine::world::WorldText& title);

// A uniformly random direction of length 1.
engine::Vec2 randomDirection();

// Moves a node straight toward a point by at most `step`, stopping on it.
void moveToward(engine::Node& node, engine::Vec3 target, float step);

// How long one frame lasts in game time.
float frameSeconds();

} // namespace talune
