#pragma once
#include <string_view>

namespace engine {

// The text without leading and trailing blanks (space, tab, carriage return).
inline std::string_view trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace engine
