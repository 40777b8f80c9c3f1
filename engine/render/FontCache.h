#pragma once
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/TextLayout.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// Fonts opened with SDL2_ttf, by resource path, size and style, kept for the life of the
// process. Text is always laid out left to right: right-to-left text arrives in display form.
// Devanagari and Thai are shaped by HarfBuzz from their logical text, so fonts for text in
// those scripts are opened with that script set. Bold uses the face itself when it is a
// bold face, and the synthetic bold style otherwise. A collection (.ttc) opens the face
// its sidecar "<font>.json" names ({"face": 2}), else its first. A font that cannot be
// found or opened is logged once and reads as absent.
class FontCache {
public:
    static FontCache& shared();
    ~FontCache();

    TTF_Font* font(const ui::FontKey& key, std::string_view forText);

    // Fonts (resource paths) that draw the characters a text's own font lacks, tried in
    // order: a line mixing scripts is drawn in runs, each in the first font that has it.
    // Unless set, every font in the resources' "fonts" folder, by name.
    void setFallbacks(std::vector<std::string> fontPaths);
    const std::vector<std::string>& fallbacks();

    // Closes every font and forgets the missing ones and the fallbacks, as at program start:
    // the same paths may name other files in other resources. Only while nothing draws.
    void reset();

private:
    FontCache();
    void closeFonts();
    using Key = std::tuple<std::string, int, ui::TextStyle, std::string>;
    TTF_Font* open(const ui::FontKey& key, const std::string& script);

    std::map<Key, TTF_Font*> fonts_;
    std::map<std::string, bool> missing_;
    std::vector<std::string> fallbacks_;
    bool fallbacksSet_ = false;
    std::string fallbacksRoot_;  // the resources root the listed fallbacks came from
};

// The script HarfBuzz must be told about for this text, or "" to let it be.
std::string shapingScriptOf(std::string_view utf8);

// Text measured with SDL2_ttf, as the renderer draws it (fallback fonts included).
class TtfFontMetrics : public ui::FontMetrics {
public:
    float width(const ui::FontKey& font, std::string_view utf8) override;
    float lineHeight(const ui::FontKey& font) override;
    float lineAdvance(const ui::FontKey& font) override;
};

} // namespace engine::render
