#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

enum class TextStyle { Normal, Bold };

struct FontKey {
    std::string fontPath;
    int size = 0;
    TextStyle style = TextStyle::Normal;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Measures text as the renderer will draw it. The renderer's implementation uses SDL2_ttf;
// tests may supply their own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float width(const FontKey& font, std::string_view utf8) = 0;
    // Height of one line of glyphs, and the distance from one line to the next.
    virtual float lineHeight(const FontKey& font) = 0;
    virtual float lineAdvance(const FontKey& font) = 0;
};

struct TextLayoutRequest {
    std::string text;
    FontKey font;               // size: the size when bestFit is off
    Vec2 rectSize;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    friend bool operator==(const TextLayoutRequest&, const TextLayoutRequest&) = default;
};

struct TextLayout {
    int fontSize = 0;
    std::vector<std::string> lines;   // top to bottom, each in the order it is drawn
    std::vector<float> lineWidths;
    float lineHeight = 0;
    float lineAdvance = 0;            // from one line's top to the next, line spacing applied
    Vec2 size;                        // the block of lines
};

// Lays the text out: explicit line breaks, word wrap to the rect width when asked (words
// wider than the rect are broken between characters; Chinese and Japanese break between
// any two ideographs, but never before closing or after opening punctuation), and best
// fit: the largest size from minSize to maxSize at which the lines fit the rect, never
// below minSize.
TextLayout layoutText(const TextLayoutRequest& request, FontMetrics& metrics);

// Breaks one paragraph into lines no wider than maxWidth. Text in Arabic display form is
// taken back to reading order word by word, filled into lines, and each line put back into
// visual order, so the first line holds the beginning of the sentence.
std::vector<std::string> wrapParagraph(std::string_view paragraph, float maxWidth, FontMetrics& metrics,
                                       const FontKey& font);

// True when the text is Arabic in display form: its Arabic letters and presentation forms
// outnumber the letters of other scripts (a Latin line quoting one Arabic word still
// wraps left to right).
bool isArabicDisplayText(std::string_view utf8);

} // namespace engine::ui
