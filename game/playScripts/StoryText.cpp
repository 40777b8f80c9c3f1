#include "game/playScripts/StoryText.h"

#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"

namespace talune {
namespace {

char32_t upperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1 letters
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs upper and lower case in neighbours; the pairs start on an
        // even code point except between U+0139 and U+0148 and from U+0179.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131) return U'I';
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool lower = oddPairs ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    if (c == 0x3C2) return 0x3A3;                                 // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;                // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                // Cyrillic with marks
    return c;
}

} // namespace

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string pictureName(std::string_view imageCell) {
    return replaceAll(replaceAll(std::string(imageCell), ".jpg", ""), ".png", "");
}

std::string soundName(std::string_view mp3Cell) { return replaceAll(std::string(mp3Cell), ".mp3", ""); }

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) engine::decodeUtf8(text, pos);
    return count;
}

void moveFirstCharacter(std::string& from, std::string& to) {
    if (from.empty()) return;
    std::size_t end = 0;
    engine::decodeUtf8(from, end);
    to.append(from, 0, end);
    from.erase(0, end);
}

std::string withCapitalFirstLetter(std::string_view text, std::string_view language) {
    if (text.empty()) return std::string(text);
    std::size_t end = 0;
    const char32_t first = engine::decodeUtf8(text, end);
    // Turkish and Azeri write the dotted and the dotless i as two letters, each with its
    // own capital: "ipek" becomes "İpek", "ılgaz" "Ilgaz".
    const bool dottedI = language == "turkish" || language == "azeri";
    std::string out;
    engine::appendUtf8(out, dottedI && first == U'i' ? char32_t{0x130} : upperCase(first));
    out.append(text.substr(end));
    return out;
}

namespace {

// A skipped entry leaves the name empty; the space written before it goes too, so that
// "said her friend $." reads "said her friend." and not "said her friend .".
std::string putName(std::string label, std::string_view spelling, std::string_view name) {
    if (spelling.empty()) return label;
    if (name.empty()) label = replaceAll(std::move(label), " " + std::string(spelling), "");
    return replaceAll(std::move(label), spelling, name);
}

} // namespace

std::string substituteName(std::string label, std::string_view name, std::string_view williamTranslation) {
    for (const std::string_view spelling : {"$", "William", "william", "وليام", "ویلیام"})
        label = putName(std::move(label), spelling, name);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = williamTranslation.find(',', start);
        label = putName(std::move(label), williamTranslation.substr(start, comma - start), name);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return label;
}

std::string shapeLines(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        out += engine::shapeForDisplay(text.substr(start, end - start), {.keepDiacritics = false, .hindiDigits = true});
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace talune
