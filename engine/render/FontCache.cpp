/*
 * Turns a font key and a text into an open SDL2_ttf handle. The lookup works out which script the
 * text needs, searches the map of open fonts and opens a file only on a miss. The cache owns the
 * handles: callers must not close one, nor use one after a reset. The metrics class measures
 * through the same cache, taking widths from font runs and heights from the key's own font.
 */
#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/Json.h"
#include "engine/platform/Resources.h"
#include "engine/text/Utf8.h"
#include "engine/render/Assets.h"
#include "engine/render/FontRuns.h"

namespace engine::render {
namespace {
// The search is case-sensitive and by part of the name, so "SemiBold" counts as bold. A face
// without a style name counts as not bold and gets the synthetic style.
bool isBoldFace(TTF_Font* font) {
    const char* styleName = TTF_FontFaceStyleName(font);
    if (!styleName) return false;
    const std::string name(styleName);
    return name.find("Bold") != std::string::npos || name.find("Black") != std::string::npos ||
           name.find("Heavy") != std::string::npos;
}
// A font collection (.ttc) names the face to use in a sidecar "<font>.json":
// {"face": 2}. Without one, the first face is used.
long faceIndexOf(const std::filesystem::path& fontFile) {
    std::filesystem::path sidecar = fontFile;
    sidecar.replace_extension(".json");
    const auto text = readFileText(sidecar);
    if (!text) return 0;
    try {
        const JsonValue sidecarJson = parseJson(*text);
        const JsonValue* face = sidecarJson.find("face");
        if (face && face->asNumber() >= 0) return static_cast<long>(face->asNumber());
        logError(sidecar.string() + ": \"face\" must be a face number from 0");
    } catch (const JsonError& e) {
        logError(sidecar.string() + ": " + e.what());
    }
    return 0;
}
} // namespace

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() {
    // A throw here leaves the static in shared() unconstructed, so the next call tries again.
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
}

FontCache::~FontCache() { closeFonts(); }

void FontCache::closeFonts() {
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    fonts_.clear();
}

void FontCache::reset() {
    closeFonts();
    missing_.clear();
    fallbacks_.clear();
    // The root must be forgotten with the list: were it kept, fallbacks() would find it unchanged
    // and return the emptied list.
    fallbacksSet_ = false;
    fallbacksRoot_.clear();
}

std::string shapingScriptOf(std::string_view utf8) {
    // The first character from either block decides for the whole text.
    for (char32_t c : utf8ToCodePoints(utf8)) {
        if (c >= 0x0900 && c <= 0x097F) return "Deva";
        if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    }
    return "";
}

TTF_Font* FontCache::font(const ui::FontKey& key, std::string_view forText) {
    if (key.size <= 0) return nullptr;
    const std::string script = shapingScriptOf(forText);
    // The script is part of the key because open() sets it on the handle: one font serving Latin
    // and Thai text is opened twice.
    const Key k{key.fontPath, key.size, key.style, script};
    auto it = fonts_.find(k);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = open(key, script);
    // Null is kept too, so a font that failed is not tried again until reset().
    fonts_.emplace(k, opened);
    return opened;
}

TTF_Font* FontCache::open(const ui::FontKey& key, const std::string& script) {
    const auto file = assetResources().resolve(ResourceKind::Font, key.fontPath);
    if (!file) {
        if (!missing_[key.fontPath]) logError("no font \"" + key.fontPath + "\"");
        missing_[key.fontPath] = true;
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFontIndex(file->string().c_str(), key.size, faceIndexOf(*file));
    if (!f) {
        if (!missing_[key.fontPath]) logError("font \"" + key.fontPath + "\" cannot be opened: " + TTF_GetError());
        missing_[key.fontPath] = true;
        return nullptr;
    }
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    if (!script.empty()) TTF_SetFontScriptName(f, script.c_str());
    if (key.style == ui::TextStyle::Bold && !isBoldFace(f)) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return f;
}

void FontCache::setFallbacks(std::vector<std::string> fontPaths) {
    fallbacks_ = std::move(fontPaths);
    // Set even for an empty list, which turns fallbacks off instead of bringing the folder scan
    // back.
    fallbacksSet_ = true;
}

const std::vector<std::string>& FontCache::fallbacks() {
    if (fallbacksSet_) return fallbacks_;
    const std::filesystem::path root = assetResources().root();
    if (root.string() == fallbacksRoot_) return fallbacks_;
    fallbacksRoot_ = root.string();
    fallbacks_.clear();
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root / "fonts", error)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".ttf" || extension == ".otf" || extension == ".ttc")
            fallbacks_.push_back("fonts/" + entry.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the choice of fallback the same from run to
    // run.
    std::sort(fallbacks_.begin(), fallbacks_.end());
    return fallbacks_;
}

float TtfFontMetrics::width(const ui::FontKey& key, std::string_view utf8) {
    return runsWidth(fontRuns(key, utf8));
}

float TtfFontMetrics::lineHeight(const ui::FontKey& key) {
    TTF_Font* f = FontCache::shared().font(key, "");
    return f ? static_cast<float>(TTF_FontHeight(f)) : 0;
}

float TtfFontMetrics::lineAdvance(const ui::FontKey& key) {
    TTF_Font* f = FontCache::shared().font(key, "");
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
}

} // namespace engine::render
