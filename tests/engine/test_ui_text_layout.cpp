#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "half_em_metrics.h"

using engine::ui::FontKey;
using engine::ui::TextLayoutRequest;
using Lines = std::vector<std::string>;
using ui_test::HalfEmMetrics;

namespace {

Lines wrap(const std::string& text, float width) {
    HalfEmMetrics metrics;
    return engine::ui::wrapParagraph(text, width, metrics, {"fonts/any", 10, {}});  // 5 units a character
}

TEST(WordWrap, BreaksBetweenWordsAndInsideWordsTooWideForALine) {
    struct Case {
        const char* text;
        float width;
        Lines expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 100, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 20, {"aaa", "bbb", "ccc"}},
        {"abcdefghij", 22, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 22, {"ab", "abcd", "efgh", "ij"}},
        // Ideographs break anywhere; a mark stays with its letter.
        {"中文字符串", 15, {"中文字", "符串"}},
        // ... but a line never starts with closing punctuation, nor ends with opening.
        {"森林的呼吸。", 25, {"森林的呼", "吸。"}},
        {"淡蓝色，雾", 15, {"淡蓝", "色，雾"}},
        {"唤醒!", 10, {"唤", "醒!"}},
        {"他说「你好」", 15, {"他说", "「你", "好」"}},
        {"e\xcc\x81" "e\xcc\x81" "e\xcc\x81", 10, {"e\xcc\x81" "e\xcc\x81", "e\xcc\x81"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

// Ten units a character, and a join of two words across a space `kern` wider or narrower
// than its parts: what shaping and kerning do to a line measured whole.
struct KernedMetrics : engine::ui::FontMetrics {
    float kern = 0;
    float width(const FontKey&, std::string_view utf8) override {
        const auto spaces = static_cast<float>(std::count(utf8.begin(), utf8.end(), ' '));
        const bool joins = utf8.size() > 1 && utf8.front() != ' ' && utf8.back() != ' ';
        return 10 * static_cast<float>(utf8.size()) + (joins ? kern * spaces : 0);
    }
    float lineHeight(const FontKey&) override { return 10; }
    float lineAdvance(const FontKey&) override { return 10; }
};

// A line is decided by its width measured whole where the widths of its words come near
// the line's: a join narrower than its parts lets the next word on, a wider one sends it on.
TEST(WordWrap, ALineNearItsWidthIsMeasuredWhole) {
    struct Case {
        float kern, width;
        Lines expected;
    };
    const Case cases[] = {
        {-5, 86, {"aaaa aaaa", "bb"}},   // the words add up to 90, the line measures 85
        {-5, 84, {"aaaa", "aaaa bb"}},   // 85 does not fit 84
        {5, 91, {"aaaa", "aaaa bb"}},    // they add up to 90, the line measures 95
        {5, 96, {"aaaa aaaa", "bb"}},
    };
    for (const Case& c : cases) {
        KernedMetrics metrics;
        metrics.kern = c.kern;
        EXPECT_EQ(engine::ui::wrapParagraph("aaaa aaaa bb", c.width, metrics, {"fonts/any", 10, {}}), c.expected)
            << "kern " << c.kern << " in " << c.width;
    }
}

TEST(WordWrap, ArabicDisplayFormLinesReadFromTheTopDown) {
    // The shaper gives one line in visual order, so the first word of the sentence is the
    // rightmost. Wrapped, the first line must hold the first words, still in visual order.
    const std::string logical = "ذهبت الأميرة إلى الغابة";
    const std::string display = engine::shapeForDisplay(logical);
    const float twoWords = static_cast<float>(engine::utf8ToCodePoints(engine::shapeForDisplay("ذهبت الأميرة")).size()) * 5;
    const Lines lines = wrap(display, twoWords + 2);
    EXPECT_EQ(lines, (Lines{engine::shapeForDisplay("ذهبت الأميرة"), engine::shapeForDisplay("إلى الغابة")}));
}

TEST(WordWrap, LatinWordsInsideArabicTextKeepTheirPlace) {
    // "ﺍﺍ ﺏﺏ" + " " + ... as the shaper would lay out reading order W1 W2 W3: visual W3 W2 W1.
    const std::string w1 = "\xef\xba\x8d\xef\xba\x8d", w2 = "AB", w3 = "\xef\xba\x8f\xef\xba\x8f";
    const Lines lines = wrap(w3 + " " + w2 + " " + w1, 26);
    EXPECT_EQ(lines, (Lines{w2 + " " + w1, w3}));
}

TEST(WordWrap, ALatinLineQuotingArabicWrapsLeftToRight) {
    const std::string arabic = "\xef\xba\x8d\xef\xba\x8d";
    EXPECT_EQ(wrap("Arabic-" + arabic + " Russian", 50), (Lines{"Arabic-" + arabic, "Russian"}));
}

TEST(TextLayout, ExplicitBreaksAndOverflowWithoutWrap) {
    HalfEmMetrics metrics;
    TextLayoutRequest request{"one two\nthree", {"fonts/any", 10, {}}, {30, 100}, false, 0, 0, 1, false};
    auto layout = engine::ui::layoutText(request, metrics);
    EXPECT_EQ(layout.lines, (Lines{"one two", "three"})) << "no wrap: the first line overflows";
    EXPECT_FLOAT_EQ(layout.size.x, 35);
    EXPECT_FLOAT_EQ(layout.size.y, 12 + 15);
    request.wrap = true;
    request.lineSpacing = 2;
    layout = engine::ui::layoutText(request, metrics);
    EXPECT_EQ(layout.lines, (Lines{"one", "two", "three"}));
    EXPECT_FLOAT_EQ(layout.size.y, 12 + 2 * 30) << "line spacing stretches the distance between lines";
}

// "hello world" is 5.5 sizes wide on one line (fits 100 up to size 18, 1.2 x 18 high) and
// on two lines 2.7 sizes high (fits 30 up to size 11).
TEST(BestFit, TakesTheLargestSizeThatFitsBetweenMinAndMax) {
    struct Case {
        int minSize, maxSize, expected;
        Lines lines;
    };
    const Case cases[] = {
        {5, 40, 18, {"hello world"}},
        {5, 12, 12, {"hello world"}},
        {5, 18, 18, {"hello world"}},
        {25, 40, 25, {"hello", "world"}},  // nothing fits: never below the minimum
        {0, 40, 18, {"hello world"}},
    };
    for (const Case& c : cases) {
        HalfEmMetrics metrics;
        const TextLayoutRequest request{"hello world", {"fonts/any", 14, {}}, {100, 30}, true, c.minSize, c.maxSize, 1, true};
        const auto layout = engine::ui::layoutText(request, metrics);
        EXPECT_EQ(layout.fontSize, c.expected) << c.minSize << ".." << c.maxSize;
        EXPECT_EQ(layout.lines, c.lines) << c.minSize << ".." << c.maxSize;
    }
}

TEST(BestFit, ShrinksTextThatMustWrapUntilTheLinesFitTheHeight) {
    HalfEmMetrics metrics;
    // Two lines at most 2.7 sizes high in 60: size 22; one line would need 5.5 x 22 = 121 > 100.
    const TextLayoutRequest request{"hello world", {"fonts/any", 14, {}}, {100, 60}, true, 1, 60, 1, true};
    const auto layout = engine::ui::layoutText(request, metrics);
    EXPECT_EQ(layout.fontSize, 22);
    EXPECT_EQ(layout.lines, (Lines{"hello", "world"}));
}

// A text typed out letter by letter: each part shown takes the size that the whole text
// fits at (22, from the case above), where alone it would fit larger.
TEST(BestFit, APartShownTakesTheSizeOfTheWholeItIsTypedFrom) {
    HalfEmMetrics metrics;
    engine::ui::Text text;
    text.fontPath = "fonts/any";
    text.bestFit = true;
    text.minSize = 1;
    text.maxSize = 60;
    struct Case {
        const char* shown;
        const char* whole;
        int size;
        Lines lines;
    };
    const Case cases[] = {
        {"hello", "", 40, {"hello"}},
        {"h", "hello world", 22, {"h"}},
        {"hello worl", "hello world", 22, {"hello", "worl"}},
        {"hello world", "hello world", 22, {"hello", "world"}},
        {"hello", "hello", 40, {"hello"}},
    };
    for (const Case& c : cases) {
        text.text = c.shown;
        text.bestFitText = c.whole;
        const auto& layout = text.layout({100, 60}, metrics);
        EXPECT_EQ(layout.fontSize, c.size) << c.shown << " of " << c.whole;
        EXPECT_EQ(layout.lines, c.lines) << c.shown << " of " << c.whole;
    }
}

TEST(TextComponent, KeepsItsLayoutUntilASettingChanges) {
    HalfEmMetrics metrics;
    engine::ui::Text text;
    text.text = "aaa bbb";
    text.fontPath = "fonts/any";
    text.fontSize = 10;
    EXPECT_EQ(text.layout({20, 100}, metrics).lines, (Lines{"aaa", "bbb"}));
    const int callsAfterFirst = metrics.calls;
    text.layout({20, 100}, metrics);
    EXPECT_EQ(metrics.calls, callsAfterFirst) << "nothing changed: no new measuring";
    text.text = "aaa bbb ccc";
    EXPECT_EQ(text.layout({20, 100}, metrics).lines.size(), 3u);
    EXPECT_EQ(text.layout({200, 100}, metrics).lines.size(), 1u) << "the rect grew";
    text.sideMargin = 80;
    EXPECT_EQ(text.layout({200, 100}, metrics).lines, (Lines{"aaa bbb", "ccc"})) << "the margins leave 40 of the 200";
    text.sideMargin = 150;
    EXPECT_EQ(text.area({200, 100}).x, 0) << "margins wider than the rect leave nothing, not less";
}

TEST(TextAlignment, NineWaysAcrossAndUp) {
    using engine::ui::TextAlignment;
    EXPECT_EQ(engine::ui::horizontalSide(TextAlignment::UpperLeft), -1);
    EXPECT_EQ(engine::ui::verticalSide(TextAlignment::UpperLeft), 1);
    EXPECT_EQ(engine::ui::horizontalSide(TextAlignment::MiddleCenter), 0);
    EXPECT_EQ(engine::ui::verticalSide(TextAlignment::MiddleCenter), 0);
    EXPECT_EQ(engine::ui::horizontalSide(TextAlignment::LowerRight), 1);
    EXPECT_EQ(engine::ui::verticalSide(TextAlignment::LowerRight), -1);
}

} // namespace
