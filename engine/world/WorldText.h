#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::world {

// Which point of the text block stands on the node's position.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text in the world, drawn by the main camera among the sprites (same sorting order and
// depth rules). Its glyphs come from the font at fontSize pixels, and ten of those pixels
// make characterSize world units (times the node's scale): font size 40 at character size
// 0.25 is one world unit high. Lines break at '\n' only; each line is drawn as given, so
// Arabic and Persian arrive in display form from the text shaper, one line at a time.
// The anchor says where the block stands and how its lines line up: a left anchor lines
// them up on the left, a right one on the right, a centre one centres them.
class WorldText : public Component {
public:
    bool belongsToWorld() const override { return true; }
    std::string text;  // UTF-8
    float characterSize = 1;
    int fontSize = 14;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Color color;
    std::string fontPath;      // resource path, "fonts/..."
    // The material the glyphs are drawn with: the font's own (empty, or the font's path) or
    // a material resource, which recolours them as it recolours pictures. A path that names
    // neither draws nothing.
    std::string materialPath;
    int sortingOrder = 0;
    // A box in the node's units, (0, 0) for none. With one, the lines also break at the
    // box's width, and the font size shrinks (never grows) until the lines fit its height:
    // the renderer measures with the real font, which the node's owner cannot.
    Vec2 fitBox;
};

// World units per font pixel at a character size.
float worldUnitsPerFontPixel(float characterSize);

// The centre of each line of a block, relative to the anchor point, y up, in the units the
// widths and heights are given in. Lines are lineAdvance apart, each lineHeight high.
std::vector<Vec2> anchoredLineCentres(TextAnchor anchor, const std::vector<float>& lineWidths, float lineHeight,
                                      float lineAdvance);

} // namespace engine::world
