#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/text/Utf8.h"

namespace engine::ui {
namespace {

bool isIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks and signs that belong to the letter before them: a line never starts with one.
bool attachesToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0610 && c <= 0x061A) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
           (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x20D0 && c <= 0x20FF);
}

// A letter followed by these joins the next letter (a Devanagari conjunct, a joiner).
bool joinsNext(char32_t c) { return c == 0x094D || c == 0x200D; }

// Punctuation that closes what stands before it: a line never starts with one, so in text
// without spaces it goes with the ideograph before it ("。", "，", "」", "”", "!").
bool closesPrevious(char32_t c) {
    switch (c) {
    case U'!': case U')': case U',': case U'.': case U':': case U';': case U'?': case U']': case U'}':
    case 0x2019: case 0x201D: case 0x2026: case 0x3001: case 0x3002: case 0x3009: case 0x300B:
    case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0xFF01: case 0xFF09:
    case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0xFF3D: case 0xFF5D:
        return true;
    default:
        return false;
    }
}

// Punctuation that opens what follows it: a line never ends with one ("「", "“", "（").
bool opensNext(char32_t c) {
    switch (c) {
    case 0x2018: case 0x201C: case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010:
    case 0x3014: case 0x3016: case 0xFF08: case 0xFF3B: case 0xFF5B:
        return true;
    default:
        return false;
    }
}

// A word, or a single ideograph with the punctuation round it, and whether a space stood
// before it.
struct Piece {
    std::string text;
    bool spaceBefore = false;
};

std::vector<Piece> splitPieces(std::string_view paragraph) {
    std::vector<Piece> pieces;
    Piece current;
    bool pendingSpace = false;
    auto flush = [&] {
        if (current.text.empty()) return;
        pieces.push_back(std::move(current));
        current = {};
    };
    bool afterOpening = false;
    for (char32_t c : utf8ToCodePoints(paragraph)) {
        if (c == U' ' || c == U'\t') {
            flush();
            pendingSpace = true;
            afterOpening = false;
            continue;
        }
        if (closesPrevious(c) && !pendingSpace && current.text.empty() && !pieces.empty()) {
            appendUtf8(pieces.back().text, c);
            continue;
        }
        if (isIdeograph(c) && !afterOpening) flush();
        if (current.text.empty()) {
            current.spaceBefore = pendingSpace && !pieces.empty();
            pendingSpace = false;
        }
        appendUtf8(current.text, c);
        afterOpening = opensNext(c);
        if (isIdeograph(c) && !afterOpening) flush();
    }
    flush();
    return pieces;
}

// The characters of a word grouped so that no group starts with a mark or follows a
// joining sign: the places where a word too wide for a line may be broken.
std::vector<std::string> breakableClusters(std::string_view word) {
    std::vector<std::string> clusters;
    char32_t previous = 0;
    for (char32_t c : utf8ToCodePoints(word)) {
        if (clusters.empty() || attachesToPrevious(c) || joinsNext(previous)) {
            if (clusters.empty()) clusters.emplace_back();
            appendUtf8(clusters.back(), c);
        } else {
            clusters.emplace_back();
            appendUtf8(clusters.back(), c);
        }
        previous = c;
    }
    return clusters;
}

class LineFiller {
public:
    LineFiller(float maxWidth, bool rightToLeft, FontMetrics& metrics, const FontKey& font)
        : maxWidth_(maxWidth), rtl_(rightToLeft), metrics_(metrics), font_(font) {}

    // Pieces arrive in reading order.
    void add(const Piece& piece) {
        const float alone = widthOf(piece.text);
        if (!current_.empty()) {
            current_.push_back(piece);
            const float joined = currentWidth_ + (piece.spaceBefore ? widthOf(" ") : 0) + alone;
            if (fitsJoined(joined)) return;
            current_.pop_back();
            finishLine();
        }
        if (alone <= maxWidth_) {
            current_.push_back(piece);
            currentWidth_ = alone;
            return;
        }
        std::vector<std::string> chunks = chunksOf(piece.text);
        // The chunks of a word read right to left when the line does.
        if (rtl_) std::reverse(chunks.begin(), chunks.end());
        for (std::size_t i = 0; i + 1 < chunks.size(); ++i) lines_.push_back(chunks[i]);
        current_.push_back({chunks.back(), false});
        currentWidth_ = widthOf(chunks.back());
    }

    std::vector<std::string> finish() {
        finishLine();
        return std::move(lines_);
    }

private:
    bool fits(const std::string& text) { return metrics_.width(font_, text) <= maxWidth_; }

    float widthOf(const std::string& text) {
        const auto [it, added] = widths_.try_emplace(text, 0.0f);
        if (added) it->second = metrics_.width(font_, text);
        return it->second;
    }

    // Whether the line with its newest piece fits, given the widths of its pieces added up.
    // A line is measured whole (shaping and kerning across its pieces) only where that sum
    // comes near the line's width: a line grown word by word was otherwise measured anew at
    // every word, each time shaped from its start. Widths are whole pixels, so each join may
    // put the sum a pixel off the whole.
    bool fitsJoined(float summed) {
        const float near = std::max(4.0f, maxWidth_ * 0.03f) + static_cast<float>(current_.size());
        bool fitting = summed <= maxWidth_;
        if (std::abs(summed - maxWidth_) <= near) {
            const float measured = metrics_.width(font_, compose(current_));
            fitting = measured <= maxWidth_;
            summed = measured;
        }
        if (fitting) currentWidth_ = summed;
        return fitting;
    }

    // The line as drawn: in visual order, which for right-to-left text is the reverse of
    // the reading order.
    std::string compose(const std::vector<Piece>& pieces) const {
        std::string out;
        if (!rtl_) {
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0 && pieces[i].spaceBefore) out += ' ';
                out += pieces[i].text;
            }
            return out;
        }
        for (std::size_t i = pieces.size(); i-- > 0;) {
            out += pieces[i].text;
            if (i > 0 && pieces[i].spaceBefore) out += ' ';
        }
        return out;
    }

    // Left to right pieces of a word, each as wide as the line allows (at least one cluster).
    std::vector<std::string> chunksOf(const std::string& word) {
        std::vector<std::string> chunks;
        std::string chunk;
        for (const std::string& cluster : breakableClusters(word)) {
            if (!chunk.empty() && !fits(chunk + cluster)) {
                chunks.push_back(std::move(chunk));
                chunk.clear();
            }
            chunk += cluster;
        }
        chunks.push_back(std::move(chunk));
        return chunks;
    }

    void finishLine() {
        if (current_.empty()) return;
        lines_.push_back(compose(current_));
        current_.clear();
    }

    float maxWidth_;
    bool rtl_;
    FontMetrics& metrics_;
    const FontKey& font_;
    std::vector<Piece> current_;
    float currentWidth_ = 0;  // of the current line: measured, or its pieces' widths added up
    std::unordered_map<std::string, float> widths_;
    std::vector<std::string> lines_;
};

std::vector<std::string> paragraphsOf(std::string_view text) {
    std::vector<std::string> paragraphs(1);
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back() += ch;
    }
    return paragraphs;
}

TextLayout layoutAt(const TextLayoutRequest& request, int size, FontMetrics& metrics) {
    TextLayout out;
    out.fontSize = size;
    if (request.text.empty() || size <= 0) return out;
    const FontKey font{request.font.fontPath, size, request.font.style};
    const bool wrap = request.wrap && request.rectSize.x > 0;
    for (const std::string& paragraph : paragraphsOf(request.text)) {
        if (!wrap) {
            out.lines.push_back(paragraph);
            continue;
        }
        for (std::string& line : wrapParagraph(paragraph, request.rectSize.x, metrics, font))
            out.lines.push_back(std::move(line));
    }
    out.lineHeight = metrics.lineHeight(font);
    out.lineAdvance = metrics.lineAdvance(font) * request.lineSpacing;
    for (const std::string& line : out.lines) {
        out.lineWidths.push_back(metrics.width(font, line));
        out.size.x = std::max(out.size.x, out.lineWidths.back());
    }
    out.size.y = out.lines.empty() ? 0 : out.lineHeight + static_cast<float>(out.lines.size() - 1) * out.lineAdvance;
    return out;
}

bool fitsRect(const TextLayout& layout, Vec2 rect) {
    constexpr float slack = 0.5f;  // measured sizes are whole pixels; rects often are not
    return layout.size.x <= rect.x + slack && layout.size.y <= rect.y + slack;
}

} // namespace

bool isArabicDisplayText(std::string_view utf8) {
    int arabic = 0, other = 0;
    for (char32_t c : utf8ToCodePoints(utf8)) {
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
            ++arabic;
        else if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0xC0)
            ++other;
    }
    return arabic > other;
}

std::vector<std::string> wrapParagraph(std::string_view paragraph, float maxWidth, FontMetrics& metrics,
                                       const FontKey& font) {
    if (paragraph.empty() || metrics.width(font, paragraph) <= maxWidth) return {std::string(paragraph)};
    const bool rtl = isArabicDisplayText(paragraph);
    std::vector<Piece> pieces = splitPieces(paragraph);
    if (rtl) {
        // Back to reading order: the space before a word in reading order is the space after
        // it in the visual line.
        std::vector<Piece> reading(pieces.rbegin(), pieces.rend());
        for (std::size_t j = 0; j < reading.size(); ++j)
            reading[j].spaceBefore = j > 0 && pieces[pieces.size() - j].spaceBefore;
        pieces = std::move(reading);
    }
    LineFiller filler(maxWidth, rtl, metrics, font);
    for (const Piece& piece : pieces) filler.add(piece);
    return filler.finish();
}

TextLayout layoutText(const TextLayoutRequest& request, FontMetrics& metrics) {
    if (!request.bestFit) return layoutAt(request, request.font.size, metrics);
    int low = std::max(request.minSize, 1);
    int high = std::max(request.maxSize, low);
    TextLayout best = layoutAt(request, high, metrics);
    if (fitsRect(best, request.rectSize)) return best;
    TextLayout smallest = layoutAt(request, low, metrics);
    if (!fitsRect(smallest, request.rectSize)) return smallest;
    // low fits and high does not: narrow down to the largest size that fits.
    best = std::move(smallest);
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        TextLayout candidate = layoutAt(request, mid, metrics);
        if (fitsRect(candidate, request.rectSize)) {
            low = mid;
            best = std::move(candidate);
        } else {
            high = mid;
        }
    }
    return best;
}

} // namespace engine::ui
