/*
 * Draws nested one-pixel rectangles around a target, after flipping its bottom-left coordinates to
 * SDL's top-left ones and clamping them to the screen.
 */
#include "engine/runtime/FocusFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kRing = 6;  // pixels of the bright ring
constexpr int kGap = 2;   // pixels between the target and the ring
constexpr SDL_Color kBright{0xf6, 0xb7, 0x3c, 0xff};
constexpr SDL_Color kDark{0x1c, 0x23, 0x40, 0xe0};

// Each pass grows the rectangle by one pixel per side, so the band thickens outward from r.
void outline(SDL_Renderer* renderer, SDL_Rect r, int width, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    for (int i = 0; i < width; ++i) {
        SDL_RenderDrawRect(renderer, &r);
        r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    }
}

} // namespace

void drawFocusFrame(SDL_Renderer* renderer, const Rect& around, Vec2 screen) {
    // A target at the screen's edge keeps its whole ring on the screen.
    const int margin = kRing + 2;
    const int left = std::max(margin, static_cast<int>(std::lround(around.left())) - kGap);
    const int top = std::max(margin, static_cast<int>(std::lround(screen.y - around.top())) - kGap);
    const int right = std::min(static_cast<int>(screen.x) - margin, static_cast<int>(std::lround(around.right())) + kGap);
    const int bottom = std::min(static_cast<int>(screen.y) - margin, static_cast<int>(std::lround(screen.y - around.bottom())) + kGap);
    const int width = right - left, height = bottom - top;
    // The inner dark edge is 2 pixels smaller each way and would have no size left.
    if (width <= 2 || height <= 2) return;
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    // kDark is translucent, so it needs blending; the caller's mode is put back at the end.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    outline(renderer, {left + 1, top + 1, width - 2, height - 2}, 1, kDark);
    // A target starting at x = 100 gives left 98: bright from 97 out to 92, dark at 99 and 91.
    outline(renderer, {left - 1, top - 1, width + 2, height + 2}, kRing, kBright);
    outline(renderer, {left - 1 - kRing, top - 1 - kRing, width + 2 + 2 * kRing, height + 2 + 2 * kRing}, 1, kDark);
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

} // namespace engine
