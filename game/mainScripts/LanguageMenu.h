#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace talune {

// One entry of the language menu: the language word (the button is named "lang-" + word)
// and its label, written in English and in the language itself. Labels are never
// translated, so a player lost in a foreign language can still find their own.
struct LanguageMenuEntry {
    std::string_view word;
    std::string label;
};

inline constexpr std::size_t kLanguageMenuSize = 14;
inline constexpr std::string_view kLanguageButtonPrefix = "lang-";

// The entries in menu order; the Arabic and Persian names are in display form.
const std::array<LanguageMenuEntry, kLanguageMenuSize>& languageMenuEntries();

// Where entry `index` sits in a menu panel of menuSize, in the panel's own units: two
// columns (even entries right of centre, odd ones left) and seven rows from the top.
engine::Vec2 languageButtonPosition(std::size_t index, engine::Vec2 menuSize);
engine::Vec2 languageButtonSize(engine::Vec2 menuSize);

} // namespace talune
