#pragma once
#include <string>
#include <string_view>

namespace engine {

struct ShapeOptions {
    // When false, the Arabic vowel and other combining marks are removed before shaping.
    bool keepDiacritics = true;
    // ASCII digits become Arabic-Indic digits (U+0660 to U+0669).
    bool hindiDigits = false;
};

// Turns one line of right-to-left text (Arabic, Persian) from logical order into the form a
// left-to-right text renderer draws correctly: letters joined into their presentation
// forms, lam-alef ligatures, mirrored brackets, and the whole line in visual order with a
// right-to-left base direction. Combining marks stay after their letter so the renderer
// places them on it. The line is reordered as a whole: text that wraps must be broken into
// lines first and each line shaped on its own.
std::string shapeForDisplay(std::string_view logicalUtf8, const ShapeOptions& options = {});

} // namespace engine
