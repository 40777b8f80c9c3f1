/*
 * Checks number text against the standard notations and, separately, reads plain values from it. A
 * caller that wants the value passes the text through keepDigitsAndPoints and then to a parsePlain
 * function; sign and exponent letter are lost on the way, so "-1.5e2" becomes "1.52". Text that
 * cannot be read gives an empty optional.
 */
#include "game/mainScripts/ValueParsing.h"

#include <charconv>

namespace talune {
namespace {

// Compares ASCII codes directly, so the result does not depend on the locale.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Removes one sign at most: "--5" leaves "-5", which then fails the digit test.
std::string_view withoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// from may equal the text's length, as after the point in "5."; the count is then 0.
std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && isDigit(text[from + n])) ++n;
    return n;
}

} // namespace

bool isStandardInt32(std::string_view text) {
    text = trimSpaces(text);
    const std::string_view digits = withoutSign(text);
    // Must come before from_chars: "+-5" would otherwise lose its plus below and be read as -5.
    if (digits.empty() || countDigits(digits, 0) != digits.size()) return false;
    // from_chars takes the minus sign itself but not a plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 2147483647 passes, while 2147483648 makes from_chars report an out-of-range error.
    return error == std::errc() && end == text.data() + text.size();
}

bool isStandardDecimal(std::string_view text) {
    text = withoutSign(trimSpaces(text));
    std::size_t pos = countDigits(text, 0);
    // Counts digits on both sides of the point, so "5." and ".5" pass with one each and a lone "."
    // is refused.
    std::size_t mantissaDigits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = countDigits(text, pos + 1);
        mantissaDigits += fraction;
        pos += 1 + fraction;
    }
    if (mantissaDigits == 0) return false;
    // In "2.5e-3" pos is 3 at the "e", 5 after the sign and 6 after the exponent digit, which is
    // the full length. "2.5e" is refused for lack of exponent digits.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exponent = countDigits(text, pos);
        if (exponent == 0) return false;
        pos += exponent;
    }
    return pos == text.size();
}

std::string keepDigitsAndPoints(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (isDigit(c) || c == '.') kept.push_back(c);
    return kept;
}

namespace {
// The scan comes first because from_chars would also accept a minus sign, "inf" and "nan".
template <class T>
std::optional<T> parsePlainNumber(std::string_view cleaned) {
    std::size_t points = 0;
    std::size_t digits = 0;
    for (char c : cleaned) {
        if (c == '.') ++points;
        else if (isDigit(c)) ++digits;
        else return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != cleaned.data() + cleaned.size()) return std::nullopt;
    return value;
}
} // namespace

std::optional<double> parsePlainDecimal(std::string_view cleaned) { return parsePlainNumber<double>(cleaned); }
std::optional<float> parsePlainFloat(std::string_view cleaned) { return parsePlainNumber<float>(cleaned); }

// A point is refused too, so "3.0" gives nothing here although parsePlainDecimal reads it.
std::optional<std::int32_t> parsePlainInt32(std::string_view digits) {
    if (digits.empty() || countDigits(digits, 0) != digits.size()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace talune
