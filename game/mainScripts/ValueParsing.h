#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talune {

// Content carries its numbers as text written by hand, so the game reads them leniently:
// the checks below only decide whether a value is worth reporting, while the value itself
// comes from the digits and points the text contains.

// The standard integer syntax: optional surrounding white space, an optional leading sign,
// decimal digits, within the 32-bit signed range.
bool isStandardInt32(std::string_view text);

// The standard decimal syntax: optional surrounding white space, an optional leading sign,
// digits with an optional decimal point ("5.", ".5" and "5.5" all count) and an optional
// exponent.
bool isStandardDecimal(std::string_view text);

// Every character that is not a decimal digit or "." removed.
std::string keepDigitsAndPoints(std::string_view text);

// Digits with at most one point and at least one digit, read with "." as decimal point.
// Nothing for anything else (a lone ".", "1.2.3", out of range).
std::optional<double> parsePlainDecimal(std::string_view cleaned);
std::optional<float> parsePlainFloat(std::string_view cleaned);
// Digits only, within the 32-bit signed range.
std::optional<std::int32_t> parsePlainInt32(std::string_view digits);

} // namespace talune
