#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine::render {

// A stretch of one line drawn with one font.
struct FontRun {
    TTF_Font* font = nullptr;
    std::string text;
};

// Splits a line into runs: each character goes to the line's own font when it has the
// glyph, else to the first fallback font that has it (spaces and marks stay with the run
// they are in). Empty when the line's font is missing.
std::vector<FontRun> fontRuns(const ui::FontKey& key, std::string_view line);

float runsWidth(const std::vector<FontRun>& runs);

// The runs drawn in white side by side on their common baseline. `raise` is how many
// pixels the picture's top stands above the top of a line of the first run's font (taller
// fallback fonts reach higher). Null when nothing can be drawn.
SDL_Surface* renderRuns(const std::vector<FontRun>& runs, int& raise);

} // namespace engine::render
