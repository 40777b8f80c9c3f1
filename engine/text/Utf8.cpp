/*
 * Converts between UTF-8 and code points. Decoding rests on decodeAt, which judges one sequence
 * without moving; the callers decide how far to advance.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length; // 0 when malformed
};

// Needs pos inside the text. The lead byte gives the length and the top bits, and each following
// byte adds six more: E2 82 AC gives 2, then 0x82, then 0x20AC. The minimum catches overlong
// forms: C0 AF yields 0x2F, below 0x80, so it is malformed.
Decoded decodeAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1Fu; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0Fu; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07u; minimum = 0x10000; }
    else return {replacementCharacter, 0};
    // Must precede the loop, which reads the following bytes unchecked.
    if (pos + length > text.size()) return {replacementCharacter, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {replacementCharacter, 0};
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < minimum || value > 0x10FFFF || surrogate) return {replacementCharacter, 0};
    return {value, length};
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const Decoded d = decodeAt(text, pos);
    // Moving on even after a malformed byte lets callers' loops end. A cut-off E2 82 therefore
    // gives two replacement characters.
    pos += d.length == 0 ? 1 : d.length;
    return d.codePoint;
}

bool isWellFormedUtf8At(std::string_view text, std::size_t pos) {
    return decodeAt(text, pos).length != 0;
}

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    // Enough in any case, as a code point takes at least one byte.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(decodeUtf8(text, pos));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form; replacing them first keeps
    // the output well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

} // namespace engine
