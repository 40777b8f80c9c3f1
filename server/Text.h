#pragma once
// Small text helpers of the server: Latin letter case and trimming.
#include <string>
#include <string_view>

namespace talune::server {

std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
std::string_view trimmed(std::string_view text);

} // namespace talune::server
