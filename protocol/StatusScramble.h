#pragma once
// The scramble of the status line the game sends to its web endpoint. The game and the
// endpoint both read this one table, so the two sides always agree on it.
//
// The line arrives upper-cased. Seven punctuation characters become two-letter codes that
// start with "z"; every upper-case letter but Z becomes one lower-case letter other than
// "z"; the field separator "#$" becomes its own "z" code. Nothing in the input is lower
// case, so each output letter has one reading: "z" opens a code, any other lower-case
// letter stands for an upper-case one. The end code and the character count of the
// scrambled text follow, so a cut-off query is recognised.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talune::scramble {

struct CharacterCode {
    char plain;
    std::string_view code;
};

inline constexpr std::array<CharacterCode, 7> kCharacterCodes{{
    {'-', "zh"},
    {'\'', "za"},
    {'/', "zs"},
    {'\\', "zb"},
    {'.', "zd"},
    {'_', "zu"},
    {' ', "zw"},
}};

// The substitute of 'A' + i is kLetterSubstitutes[i]; Z has none and passes unchanged.
inline constexpr std::string_view kLetterSubstitutes = "qwertyuiopasdfghjklxcvbnm";

inline constexpr std::string_view kSeparator = "#$";
inline constexpr std::string_view kSeparatorCode = "zj";
inline constexpr std::string_view kEndCode = "zz";

class ScrambleError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Characters, not bytes: a UTF-8 continuation byte does not start one.
inline std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Scrambles an upper-cased status line, end code and count included.
inline std::string scrambleStatusLine(std::string_view upperCased) {
    std::string out;
    out.reserve(upperCased.size() * 2);
    for (std::size_t i = 0; i < upperCased.size(); ++i) {
        const char c = upperCased[i];
        if (upperCased.substr(i, kSeparator.size()) == kSeparator) {
            out.append(kSeparatorCode);
            i += kSeparator.size() - 1;
            continue;
        }
        if (c >= 'A' && c < 'Z') {
            out.push_back(kLetterSubstitutes[static_cast<std::size_t>(c - 'A')]);
            continue;
        }
        bool coded = false;
        for (const CharacterCode& code : kCharacterCodes) {
            if (code.plain == c) {
                out.append(code.code);
                coded = true;
                break;
            }
        }
        if (!coded) out.push_back(c);
    }
    const std::size_t count = characterCount(out);
    out.append(kEndCode).append(std::to_string(count));
    return out;
}

// The endpoint's side: the upper-cased status line back. Throws ScrambleError saying what
// is wrong with a query that this scramble did not make.
inline std::string unscrambleStatusLine(std::string_view scrambled) {
    std::string line;
    std::size_t i = 0;
    for (; i < scrambled.size(); ++i) {
        const char c = scrambled[i];
        if (c == 'z') {
            if (i + 1 >= scrambled.size()) throw ScrambleError("the query ends inside a code");
            const std::string_view code = scrambled.substr(i, 2);
            ++i;
            if (code == kEndCode) break;
            if (code == kSeparatorCode) {
                line.append(kSeparator);
                continue;
            }
            bool known = false;
            for (const CharacterCode& entry : kCharacterCodes) {
                if (entry.code == code) {
                    line.push_back(entry.plain);
                    known = true;
                    break;
                }
            }
            if (!known) throw ScrambleError("unknown code \"" + std::string(code) + "\" at " + std::to_string(i - 1));
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            line.push_back(static_cast<char>('A' + kLetterSubstitutes.find(c)));
            continue;
        }
        line.push_back(c);
    }
    if (i >= scrambled.size()) throw ScrambleError("the query has no end code");
    const std::string_view count = scrambled.substr(i + 1);
    const std::string_view body = scrambled.substr(0, i - 1);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos ||
        count != std::to_string(characterCount(body)))
        throw ScrambleError("the character count \"" + std::string(count) + "\" does not match the query");
    return line;
}

} // namespace talune::scramble
