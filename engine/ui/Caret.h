#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class FontMetrics;
class InputField;
class Text;

// The bar that shows a player where typing goes: an element of its own beside the text it
// follows (on that text's node), drawn over it in the text's colour and line height, so the
// text itself never holds it. It shows only while its field takes the keys and blinks on the
// frame clock: shown for kBlinkFrames, hidden as long, and shown again at once when the
// field gains the keys or its text changes, so it stands still while the player types.
class Caret : public Component {
public:
    static constexpr std::uint64_t kBlinkFrames = 30;

    Ref<InputField> field;

    // Puts a caret for `field` on the node of `shown`, the text the player reads the
    // field's text in (the field's own text, or a copy made fit to read).
    static Caret& attach(Text& shown, InputField& field);

    bool shownAt(std::uint64_t frame) const;
};

// How the last line's picture stands where the renderer draws it: how far its top reaches
// above the top of a line of the text's font, and its height. Letters from a fallback font
// (Arabic in a Latin font) make it taller, and sit lower, than the font's own line.
struct DrawnLine {
    float raise = 0;
    float height = 0;
};

// Where a caret stands in a text laid out in a rect of `rectSize`, in the local space of the
// text's node: after the last character of the last line, which for a right-to-left line is
// its left side; with no text, where the alignment puts the first character. It stands in
// the middle of the line as drawn, when that is known, else of the font's line. A caret that
// would leave the rect is kept inside it.
Rect caretRect(const Text& text, Vec2 rectSize, FontMetrics& metrics, std::optional<DrawnLine> lastLine = {});

} // namespace engine::ui
