#pragma once
#include <string_view>

#include "engine/text/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace ui_test {

// Every character is half the font size wide; a line is 1.2 sizes high, 1.5 apart.
// Combining marks take no room, as in a real font.
class HalfEmMetrics : public engine::ui::FontMetrics {
public:
    float width(const engine::ui::FontKey& font, std::string_view utf8) override {
        ++calls;
        float w = 0;
        for (char32_t c : engine::utf8ToCodePoints(utf8))
            if (!(c >= 0x0300 && c <= 0x036F)) w += 0.5f * static_cast<float>(font.size);
        return w;
    }
    float lineHeight(const engine::ui::FontKey& font) override { return 1.2f * static_cast<float>(font.size); }
    float lineAdvance(const engine::ui::FontKey& font) override { return 1.5f * static_cast<float>(font.size); }
    int calls = 0;
};

} // namespace ui_test
