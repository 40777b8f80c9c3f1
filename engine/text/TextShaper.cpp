/*
 * Decodes a line to code points, applies the options, and lets FriBidi join, mirror and reorder it
 * before it is encoded again. The arrays handed to FriBidi run parallel to the characters, one
 * entry for each, so marks must be dropped and digits swapped before they are sized and filled.
 */
#include "engine/text/TextShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool isArabicScript(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF);
}

bool isArabicMark(char32_t cp) {
    // The script test keeps this to Arabic: the fatha U+064E is a mark here, while the Latin
    // combining acute U+0301 is not and stays in the text.
    return isArabicScript(cp) && fribidi_get_bidi_type(cp) == FRIBIDI_TYPE_NSM;
}

std::vector<FriBidiChar> prepare(std::string_view text, const ShapeOptions& options) {
    std::vector<FriBidiChar> chars;
    chars.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = decodeUtf8(text, pos);
        if (!options.keepDiacritics && isArabicMark(cp)) continue;
        // The offset from '0' carries over, so '7' becomes U+0667.
        if (options.hindiDigits && cp >= U'0' && cp <= U'9') cp = U'\u0660' + (cp - U'0');
        chars.push_back(cp);
    }
    return chars;
}

} // namespace

std::string shapeForDisplay(std::string_view logicalUtf8, const ShapeOptions& options) {
    std::vector<FriBidiChar> chars = prepare(logicalUtf8, options);
    // Also met when the text held nothing but marks that were removed.
    if (chars.empty()) return {};
    const auto length = static_cast<FriBidiStrIndex>(chars.size());

    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                            levels.data()) == 0) {
        // FriBidi returns 0 on failure; the caller then gets its own text back, without shaping
        // and without the options applied.
        return std::string(logicalUtf8);
    }
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());

    const FriBidiFlags flags = FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_REORDER_NSM |
                               FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA;
    // Shaping comes before reordering because the joining data is indexed in logical order and the
    // reordering below moves only the characters and levels it is given.
    fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, base, levels.data(), chars.data(),
                             nullptr) == 0) {
        return std::string(logicalUtf8);
    }

    // A ligature keeps its glyph in one cell and leaves U+FEFF (zero-width no-break space)
    // in the other; renderers would draw it as a box or a gap.
    std::string out;
    out.reserve(logicalUtf8.size() * 2);
    for (FriBidiChar c : chars) {
        // Lam and alef, for example, end as U+FEFB and one filler. A U+FEFF that was already in
        // the input is dropped as well.
        if (c != 0xFEFF) appendUtf8(out, c);
    }
    return out;
}

} // namespace engine
