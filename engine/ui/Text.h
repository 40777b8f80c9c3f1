#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextShadow {
    Vec2 offset;  // in layer units, drawn under the text
    Color color{0, 0, 0, 0.5f};
};

// A text drawn in its node's rectangle. Text in Arabic display form (already put in visual
// order for one line by the text shaper) wraps so that its lines still read from the top
// down: see TextLayout.h.
class Text : public Component {
public:
    std::string text;           // UTF-8
    std::string fontPath;       // resource path, "fonts/..."
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    TextStyle style = TextStyle::Normal;
    std::vector<TextShadow> shadows;
    bool wrap = true;           // word wrap to the rect width; otherwise lines overflow
    // Layer units kept clear at the left and at the right of the rect: the lines wrap and
    // align inside what is left, so a text as wide as the screen stays off its edges.
    float sideMargin = 0;
    // With best fit: when not empty, the text whose best fit sets the size, instead of the
    // shown text. A text that is typed out letter by letter keeps the size of its whole,
    // rather than starting large and shrinking each time a line fills.
    std::string bestFitText;
    bool raycastTarget = false;

    // The lines and font size this text takes in a rect of `rectSize`. Kept until a
    // setting that changes it does.
    const TextLayout& layout(Vec2 rectSize, FontMetrics& metrics) const;

    // The part of a rect of `rectSize` that the lines are laid out and aligned in.
    Vec2 area(Vec2 rectSize) const;

private:
    struct Cached {
        TextLayoutRequest request;
        TextLayout layout;
    };
    struct CachedFit {
        TextLayoutRequest request;
        int fontSize = 0;
    };
    mutable std::unique_ptr<Cached> cache_;
    mutable std::unique_ptr<CachedFit> fitCache_;
};

// -1, 0 or 1: where the alignment puts the text across and up.
int horizontalSide(TextAlignment alignment);
int verticalSide(TextAlignment alignment);

} // namespace engine::ui
