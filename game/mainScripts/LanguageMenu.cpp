/*
 * Supplies the fixed list of language entries and lays their buttons out as a grid, with every
 * measure a share of the panel size passed in.
 */
#include "game/mainScripts/LanguageMenu.h"

#include "engine/text/TextShaper.h"

namespace talune {
namespace {

// The same shaping as every translated label: marks dropped, Hindi digits.
std::string displayForm(std::string_view logical) {
    return engine::shapeForDisplay(logical, {.keepDiacritics = false, .hindiDigits = true});
}

} // namespace

const std::array<LanguageMenuEntry, kLanguageMenuSize>& languageMenuEntries() {
    // Built on the first call and shared afterwards, so the shaping runs once and the returned
    // reference stays valid.
    static const std::array<LanguageMenuEntry, kLanguageMenuSize> entries = {{
        {"arabic", "Arabic-" + displayForm("عربي")},
        {"english", "English-English"},
        {"russian", "Russian-русский"},
        {"india", "Indian-भारतीय"},
        {"french", "French-Français"},
        {"german", "German-Deutschland"},
        {"filipino", "Philippines-Pilipinas"},
        {"dutch", "Dutch-Nederlands"},
        {"turkish", "Turkish-Türkçe"},
        {"sweden", "Swedish-svenska"},
        {"thai", "Thai-ไทย"},
        {"chine", "Chinese-中国"},
        {"spanish", "Spanish-Español"},
        {"persian", "Persian-" + displayForm("فارسی")},
    }};
    return entries;
}

engine::Vec2 languageButtonSize(engine::Vec2 menuSize) { return {menuSize.x / 2, menuSize.y / 14 * 2}; }

// In a 380 by 700 panel a button is 190 by 100, so entry 3 (column 1, row 1) sits at x = 95 - 200
// = -105 and y = 350 - 50 - 110 = 190.
engine::Vec2 languageButtonPosition(std::size_t index, engine::Vec2 menuSize) {
    const engine::Vec2 button = languageButtonSize(menuSize);
    const auto column = static_cast<float>(index % 2);
    const auto row = static_cast<float>(index / 2);
    return {button.x / 2 - column * menuSize.x / 1.9f, menuSize.y / 2 - button.y / 2 - row * 1.1f * button.y};
}

} // namespace talune
