#pragma once
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

// Draws the keyboard focus around a rectangle given in screen pixels from the bottom left:
// a lantern-bright ring with a dark edge on both sides, so it reads on any picture.
void drawFocusFrame(SDL_Renderer* renderer, const Rect& around, Vec2 screen);

} // namespace engine
