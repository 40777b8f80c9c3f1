#include "engine/ui/Caret.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {
// Wide enough to see at any size, slim beside the strokes of the letters.
constexpr float kWidthPerFontSize = 1.0f / 14;
constexpr float kMinWidth = 2;
// Fonts made for stacked marks (Arabic) have lines twice their size high; the caret keeps
// to the height of the letters, in the middle of the line.
constexpr float kMaxHeightPerFontSize = 1.25f;
} // namespace

Caret& Caret::attach(Text& shown, InputField& field) {
    Caret& caret = shown.node().addComponent<Caret>();
    caret.field = refOf(field);
    return caret;
}

bool Caret::shownAt(std::uint64_t frame) const {
    const InputField* owner = field.get();
    if (!owner || !owner->isFocused()) return false;
    const std::uint64_t since = frame >= owner->blinkStartFrame() ? frame - owner->blinkStartFrame() : 0;
    return since / kBlinkFrames % 2 == 0;
}

Rect caretRect(const Text& text, Vec2 rectSize, FontMetrics& metrics, std::optional<DrawnLine> lastLine) {
    const TextLayout& layout = text.layout(rectSize, metrics);
    const bool empty = layout.lines.empty();
    const float lineHeight = empty ? metrics.lineHeight({text.fontPath, layout.fontSize, text.style}) : layout.lineHeight;
    const float blockHeight = empty ? lineHeight : layout.size.y;
    const float width = std::max(kMinWidth, std::round(static_cast<float>(layout.fontSize) * kWidthPerFontSize));
    const int across = horizontalSide(text.alignment), upDown = verticalSide(text.alignment);
    const Vec2 half = text.area(rectSize) * 0.5f;

    // The same block and line places as the lines are drawn in.
    const float blockTop = upDown > 0 ? half.y : upDown == 0 ? blockHeight / 2 : -half.y + blockHeight;
    const float lastLineTop = empty ? blockTop : blockTop - static_cast<float>(layout.lines.size() - 1) * layout.lineAdvance;
    const float lineWidth = empty ? width : layout.lineWidths.back();
    const float lineLeft = across < 0 ? -half.x : across > 0 ? half.x - lineWidth : -lineWidth / 2;

    float left = lineLeft;
    // A caret's width apart from the last letter, so that it never reads as a stroke of it.
    if (!empty) left = isArabicDisplayText(layout.lines.back()) ? lineLeft - 2 * width : lineLeft + lineWidth + width;
    left = std::clamp(left, -rectSize.x / 2, std::max(-rectSize.x / 2, rectSize.x / 2 - width));
    const DrawnLine drawn = !empty && lastLine ? *lastLine : DrawnLine{0, lineHeight};
    const float height = std::min(drawn.height, kMaxHeightPerFontSize * static_cast<float>(layout.fontSize));
    return {{left + width / 2, lastLineTop + drawn.raise - drawn.height / 2}, {width, height}};
}

} // namespace engine::ui
