#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"
#include "platform_test_support.h"

using namespace engine;

namespace {

// The display form Debian's fribidi command gives: right-to-left base, marks kept after their
// letter, no padding or line breaking. It leaves U+FEFF in ligatures, which the shaper removes.
std::string fribidiCommand(const std::string& logical) {
    ScratchFolder dir;
    const auto input = dir.write("line.txt", logical + "\n");
    const std::string command = "fribidi --nopad --nobreak --rtl --reordernsm '" + input.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "<fribidi did not start>";
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (pclose(pipe) != 0) return "<fribidi failed; is libfribidi-bin installed?>";
    if (!out.empty() && out.back() == '\n') out.pop_back();
    std::string withoutFeff;
    for (char32_t c : utf8ToCodePoints(out)) {
        if (c != 0xFEFF) appendUtf8(withoutFeff, c);
    }
    return withoutFeff;
}

bool containsCodePoint(const std::string& text, char32_t wanted) {
    return utf8ToCodePoints(text).find(wanted) != std::u32string::npos;
}

const char* const arabicWithMarks = "مَرْحَبًا بِكُمْ";

} // namespace

TEST(TextShaper, MatchesTheFribidiCommandOnArabicAndPersian) {
    const char* const lines[] = {
        "مرحبا بالعالم",                    // Arabic joining across words
        "السلام عليكم",                     // lam-alef ligatures
        "لا إله",                           // ligature with hamza below
        "سلام دنیا",                        // Persian letters (yeh, keheh forms)
        "کتاب‌ها و گل‌ها",                  // zero-width non-joiner keeps letters apart
        "عدد 123 هنا",                      // European digits stay left to right
        "سال ۱۴۰۲ و ٢٠٢٣",                  // Persian and Arabic-Indic digits
        "(نعم) [لا]",                       // brackets are mirrored
        "Talune: مرحبا!",                   // a Latin name inside a right-to-left line
        arabicWithMarks,                    // vowel marks follow their letters
        "بسم الله",                         // Allah: lam-lam-heh with no special ligature
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string shaped = shapeForDisplay(line);
        EXPECT_EQ(shaped, fribidiCommand(line));
        EXPECT_FALSE(containsCodePoint(shaped, 0xFEFF));
    }
}

TEST(TextShaper, LigaturesLeaveNoFiller) {
    const std::string shaped = shapeForDisplay("السلام");
    EXPECT_TRUE(containsCodePoint(shaped, 0xFEFC)) << "lam-alef final form";
    EXPECT_EQ(utf8ToCodePoints(shaped).size(), 5u) << "six letters, one ligature, no U+FEFF";
}

TEST(TextShaper, DroppingDiacriticsShapesTheBareLetters) {
    const std::string shaped = shapeForDisplay(arabicWithMarks, {.keepDiacritics = false});
    EXPECT_EQ(shaped, fribidiCommand("مرحبا بكم"));
    for (char32_t mark : {U'\u064E', U'\u0652', U'\u064B', U'\u0650', U'\u064F'}) {
        EXPECT_FALSE(containsCodePoint(shaped, mark));
    }
    EXPECT_EQ(shapeForDisplay("شَدَّة", {.keepDiacritics = false}), fribidiCommand("شدة"));
}

TEST(TextShaper, HindiDigitsReplaceAsciiDigitsBeforeOrdering) {
    const struct {
        const char* logical;
        const char* withHindiDigits;
    } cases[] = {
        {"المرحلة 12 من 30", "المرحلة ١٢ من ٣٠"},
        {"مستوى 7", "مستوى ٧"},
        {"سطح ۳ و 45", "سطح ۳ و ٤٥"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logical);
        EXPECT_EQ(shapeForDisplay(c.logical, {.hindiDigits = true}), fribidiCommand(c.withHindiDigits));
    }
    EXPECT_EQ(shapeForDisplay("0123456789", {.hindiDigits = true}), "٠١٢٣٤٥٦٧٨٩")
        << "a run of digits keeps its order";
}

TEST(TextShaper, EdgeCasesOfInput) {
    EXPECT_EQ(shapeForDisplay(""), "");
    EXPECT_EQ(shapeForDisplay("Hello world"), "Hello world");
    EXPECT_EQ(shapeForDisplay("\xFF\xD8"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "malformed bytes become U+FFFD";
    EXPECT_EQ(shapeForDisplay("َ", {.keepDiacritics = false}), "") << "a line of marks alone vanishes";
}
