/*
 * Splits a line by which font has each character, then measures the pieces or draws them into one
 * surface. Measuring and drawing take the same runs, so a line's width matches the fonts it is
 * drawn with. Fallback fonts are looked up only once a character is missing from the line's own
 * font. The font handles in the runs belong to the FontCache and are good only until it is reset.
 */
#include "engine/render/FontRuns.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/render/FontCache.h"

namespace engine::render {
namespace {
// Characters that never decide the font: spaces, joiners and marks follow their run.
bool followsRun(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x200C || c == 0x200D || c == 0xFEFF || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0xFE00 && c <= 0xFE0F);
}

// The fallback fonts at the line's size and style, opened the first time a character is
// missing from the line's own font.
class Fallbacks {
public:
    Fallbacks(const ui::FontKey& key, std::string_view line) : key_(key), line_(line) {}

    TTF_Font* fontFor(char32_t c) {
        if (!loaded_) load();
        for (TTF_Font* f : fonts_)
            if (TTF_GlyphIsProvided32(f, c)) return f;
        return nullptr;
    }

private:
    void load() {
        // Set before loading, so a line for which no fallback opens does not repeat the search at
        // each missing character.
        loaded_ = true;
        FontCache& cache = FontCache::shared();
        for (const std::string& path : cache.fallbacks())
            if (path != key_.fontPath)
                if (TTF_Font* f = cache.font({path, key_.size, key_.style}, line_)) fonts_.push_back(f);
    }

    const ui::FontKey& key_;
    std::string_view line_;
    bool loaded_ = false;
    std::vector<TTF_Font*> fonts_;
};
} // namespace

std::vector<FontRun> fontRuns(const ui::FontKey& key, std::string_view line) {
    TTF_Font* own = FontCache::shared().font(key, line);
    if (!own) return {};
    Fallbacks fallbacks(key, line);
    std::vector<FontRun> runs;
    // With a CJK character X found only in a fallback, "a X b" gives three runs: "a ", "X " and
    // "b". Each space stays with the run before it. A character that no font has stays with the
    // line's own font.
    for (char32_t c : utf8ToCodePoints(line)) {
        TTF_Font* chosen = runs.empty() ? own : runs.back().font;
        if (!followsRun(c)) {
            chosen = own;
            if (!TTF_GlyphIsProvided32(own, c))
                if (TTF_Font* other = fallbacks.fontFor(c)) chosen = other;
        }
        if (runs.empty() || runs.back().font != chosen) runs.push_back({chosen, {}});
        appendUtf8(runs.back().text, c);
    }
    return runs;
}

float runsWidth(const std::vector<FontRun>& runs) {
    int total = 0;
    for (const FontRun& run : runs) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return static_cast<float>(total);
}

SDL_Surface* renderRuns(const std::vector<FontRun>& runs, int& raise) {
    raise = 0;
    if (runs.empty()) return nullptr;
    std::vector<SDL_Surface*> pieces;
    int width = 0, ascent = 0;
    for (const FontRun& run : runs) {
        SDL_Surface* piece = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        // Null pieces are kept too, so that pieces[i] belongs to runs[i].
        pieces.push_back(piece);
        if (!piece) continue;
        width += piece->w;
        ascent = std::max(ascent, TTF_FontAscent(run.font));
    }
    // The tallest ascent sets the baseline. With ascents 20 and 26 and piece heights 25 and 32,
    // the first piece starts at y 6 and ends at 31, the second spans 0 to 32: the height is 32 and
    // raise is 6.
    int height = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (pieces[i]) height = std::max(height, ascent - TTF_FontAscent(runs[i].font) + pieces[i]->h);
    SDL_Surface* line = nullptr;
    if (runs.size() == 1) {
        line = pieces.front();
    } else if (width > 0 && height > 0) {
        line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        int x = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (!pieces[i]) continue;
            SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), pieces[i]->w, pieces[i]->h};
            // Copies the alpha as it is; blending onto the clear surface would darken the soft
            // edges of the glyphs.
            SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pieces[i], nullptr, line, &at);
            x += pieces[i]->w;
        }
    }
    // A single run's piece is itself the returned line, so it must not be freed here.
    if (line != pieces.front())
        for (SDL_Surface* piece : pieces) SDL_FreeSurface(piece);
    if (line) raise = ascent - TTF_FontAscent(runs.front().font);
    return line;
}

} // namespace engine::render
