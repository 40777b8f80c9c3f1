#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 decoding and encoding. Malformed input (stray continuation bytes, overlong forms,
// surrogates, truncated sequences) decodes to U+FFFD one byte at a time, so text from
// outside never throws and never reads past its end.
inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Decodes the code point starting at text[pos] and advances pos past it.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
// True when decoding at pos met a well-formed sequence (pos is not advanced).
bool isWellFormedUtf8At(std::string_view text, std::size_t pos);

std::u32string utf8ToCodePoints(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);
std::string codePointsToUtf8(std::u32string_view codePoints);

} // namespace engine
