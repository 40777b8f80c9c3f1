#include "engine/world/WorldText.h"

namespace engine::world {
namespace {
constexpr float kFontPixelsPerUnit = 10;

// -1, 0 or 1: the side of the block the anchor takes, across and up.
int across(TextAnchor anchor) { return static_cast<int>(anchor) % 3 - 1; }
int upDown(TextAnchor anchor) { return 1 - static_cast<int>(anchor) / 3; }
} // namespace

float worldUnitsPerFontPixel(float characterSize) { return characterSize / kFontPixelsPerUnit; }

std::vector<Vec2> anchoredLineCentres(TextAnchor anchor, const std::vector<float>& lineWidths, float lineHeight,
                                      float lineAdvance) {
    std::vector<Vec2> centres;
    if (lineWidths.empty()) return centres;
    const float blockHeight = lineHeight + static_cast<float>(lineWidths.size() - 1) * lineAdvance;
    const int side = across(anchor), level = upDown(anchor);
    // The block's top edge, with the anchor point at its top, middle or bottom.
    const float top = level > 0 ? 0 : level == 0 ? blockHeight / 2 : blockHeight;
    for (std::size_t i = 0; i < lineWidths.size(); ++i) {
        const float w = lineWidths[i];
        const float x = side < 0 ? w / 2 : side > 0 ? -w / 2 : 0;
        centres.push_back({x, top - static_cast<float>(i) * lineAdvance - lineHeight / 2});
    }
    return centres;
}

} // namespace engine::world
