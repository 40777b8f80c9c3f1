/*
 * Turns JSON text into a tree of JsonValue by recursive descent and gives typed access to that
 * tree. parseJson runs one Parser over the text: value() looks at the next character and hands
 * over to the reader for that kind, and objects and arrays call value() again one level deeper.
 * The readers share one position, which moves past what they accept and is set back only to place
 * an error. A syntax error is thrown from where it is met, so no partial tree is returned.
 * jsonQuote goes the other way, for single strings.
 */
#include "engine/text/Json.h"

#include <charconv>
#include <cstdio>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Deep enough for any file we write, shallow enough that hostile input cannot exhaust the stack.
constexpr int maxDepth = 200;

// Holds a view, so the text must outlive the parser. A value reader starts on the first character
// of its value and stops right after the last one; white space around a value is skipped by the
// caller.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonValue document() {
        skipSpace();
        JsonValue v = value(0);
        skipSpace();
        if (pos_ != text_.size()) fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') { ++line; column = 1; }
            else ++column;
        }
        throw JsonError("JSON error at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + what);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' at the end so that callers can compare without a bounds check. A real zero byte
    // in the text looks the same, so code that must tell them apart asks atEnd().
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }

    void expect(char c) {
        if (peek() != c || atEnd()) fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    void literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tr" just compares unequal. In "truex"
        // the word is accepted, and the x then fails in whoever reads on.
        if (text_.substr(pos_, word.size()) != word) fail("unknown word (expected a value)");
        pos_ += word.size();
    }

    JsonValue value(int depth) {
        // The outermost value has depth 0, so 201 arrays inside one another still parse and a
        // value at depth 201 is refused before the recursion goes further.
        if (depth > maxDepth) fail("nested too deeply");
        if (atEnd()) fail("expected a value, found the end of the text");
        switch (peek()) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return JsonValue(string());
        case 't': literal("true"); return JsonValue(true);
        case 'f': literal("false"); return JsonValue(false);
        case 'n': literal("null"); return JsonValue();
        default: return JsonValue(number());
        }
    }

    JsonValue object(int depth) {
        expect('{');
        JsonObject members;
        skipSpace();
        if (peek() == '}') { ++pos_; return JsonValue(std::move(members)); }
        for (;;) {
            skipSpace();
            if (peek() != '"') fail("expected a member name in double quotes");
            const std::size_t keyPos = pos_;
            std::string key = string();
            for (const auto& m : members) {
                if (m.key == key) { pos_ = keyPos; fail("repeated member \"" + key + "\""); }
            }
            skipSpace();
            expect(':');
            skipSpace();
            JsonValue v = value(depth + 1);
            members.push_back({std::move(key), std::move(v)});
            skipSpace();
            // After a comma the loop demands another member name, so a trailing comma as in
            // {"a":1,} is an error.
            if (peek() == ',') { ++pos_; continue; }
            if (peek() == '}') { ++pos_; return JsonValue(std::move(members)); }
            fail("expected ',' or '}'");
        }
    }

    JsonValue array(int depth) {
        expect('[');
        JsonArray items;
        skipSpace();
        if (peek() == ']') { ++pos_; return JsonValue(std::move(items)); }
        for (;;) {
            skipSpace();
            items.push_back(value(depth + 1));
            skipSpace();
            if (peek() == ',') { ++pos_; continue; }
            if (peek() == ']') { ++pos_; return JsonValue(std::move(items)); }
            fail("expected ',' or ']'");
        }
    }

    unsigned hex4() {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned digit;
            if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
            else fail("expected four hex digits after \\u");
            v = v * 16 + digit;
            ++pos_;
        }
        return v;
    }

    char32_t escapedCodePoint() {
        const unsigned first = hex4();
        if (first >= 0xDC00 && first <= 0xDFFF) fail("lone low surrogate in \\u escape");
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (text_.substr(pos_, 2) != "\\u") fail("high surrogate without its low half");
        pos_ += 2;
        const unsigned second = hex4();
        if (second < 0xDC00 || second > 0xDFFF) fail("high surrogate without its low half");
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            if (atEnd()) fail("unterminated string");
            const char c = text_[pos_];
            if (c == '"') { ++pos_; return out; }
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in string");
            if (c == '\\') {
                ++pos_;
                const char e = peek();
                ++pos_;
                switch (e) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': appendUtf8(out, escapedCodePoint()); break;
                // Steps back so that the error points at the character after the backslash.
                default: --pos_; fail("unknown escape in string");
                }
                continue;
            }
            // Has to come before decoding: decodeUtf8 would quietly give U+FFFD for a bad byte,
            // and append would then copy that byte into the result.
            if (!isWellFormedUtf8At(text_, pos_)) fail("malformed UTF-8 in string");
            const std::size_t start = pos_;
            decodeUtf8(text_, pos_);
            out.append(text_.substr(start, pos_ - start));
        }
    }

    // Walks the JSON grammar first and converts afterwards, because from_chars alone is looser: it
    // would take "01" or "1." as well. It gets exactly the characters that were checked.
    double number() {
        const std::size_t start = pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (peek() >= '0' && peek() <= '9' && !atEnd()) ++pos_;
            return pos_ - from;
        };
        if (peek() == '-') ++pos_;
        // A leading zero stands alone: for "01" the number ends after the 0, and the caller then
        // fails on the 1.
        if (peek() == '0') ++pos_;
        else if (digits() == 0) { pos_ = start; fail("expected a value"); }
        if (peek() == '.') {
            ++pos_;
            if (digits() == 0) fail("expected digits after the decimal point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (digits() == 0) fail("expected digits in the exponent");
        }
        double v = 0;
        const auto r = std::from_chars(text_.data() + start, text_.data() + pos_, v);
        // A number a double cannot hold, such as 1e999, is refused rather than turned into
        // infinity; the error points at its first character.
        if (r.ec == std::errc::result_out_of_range) { pos_ = start; fail("number out of range"); }
        return v;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

[[noreturn]] void wrongType(JsonValue::Type wanted, JsonValue::Type found) {
    throw JsonError(std::string("expected a JSON ") + jsonTypeName(wanted) + ", found " +
                    jsonTypeName(found));
}

} // namespace

const char* jsonTypeName(JsonValue::Type type) {
    switch (type) {
    case JsonValue::Type::Null: return "null";
    case JsonValue::Type::Bool: return "boolean";
    case JsonValue::Type::Number: return "number";
    case JsonValue::Type::String: return "string";
    case JsonValue::Type::Array: return "array";
    case JsonValue::Type::Object: return "object";
    }
    // Reached only with a value that is not one of the enumerators.
    return "value";
}

// type() casts the variant's index to Type, so the alternatives and the enumerators must stay in
// the same order; nullptr is index 0, Null.
JsonValue::JsonValue() : data_(nullptr) {}
JsonValue::JsonValue(bool b) : data_(b) {}
JsonValue::JsonValue(double n) : data_(n) {}
JsonValue::JsonValue(std::string s) : data_(std::move(s)) {}
JsonValue::JsonValue(JsonArray a) : data_(std::move(a)) {}
JsonValue::JsonValue(JsonObject o) : data_(std::move(o)) {}

bool JsonValue::asBool() const {
    if (!isBool()) wrongType(Type::Bool, type());
    return std::get<bool>(data_);
}

double JsonValue::asNumber() const {
    if (!isNumber()) wrongType(Type::Number, type());
    return std::get<double>(data_);
}

const std::string& JsonValue::asString() const {
    if (!isString()) wrongType(Type::String, type());
    return std::get<std::string>(data_);
}

const JsonArray& JsonValue::asArray() const {
    if (!isArray()) wrongType(Type::Array, type());
    return std::get<JsonArray>(data_);
}

const JsonObject& JsonValue::asObject() const {
    if (!isObject()) wrongType(Type::Object, type());
    return std::get<JsonObject>(data_);
}

// Searches in file order. The pointer leads into this value's own storage, so it must not be used
// after this value is changed or destroyed. A member holding null gives a pointer to a null value,
// not nullptr.
const JsonValue* JsonValue::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& m : std::get<JsonObject>(data_)) {
        if (m.key == key) return &m.value;
    }
    return nullptr;
}

JsonValue parseJson(std::string_view text) { return Parser(text).document(); }

// Goes through the text by code point and copies the original bytes of whatever needs no escape,
// so well-formed text comes back unchanged from the parser.
std::string jsonQuote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(text, pos);
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(cp));
                out += buf;
            } else if (cp == replacementCharacter && !isWellFormedUtf8At(text, start)) {
                // A genuine U+FFFD in the text decodes to the same code point as a broken byte, so
                // the bytes are checked again: the genuine one is copied, and a broken byte is
                // replaced by this escape to keep the output valid.
                out += "\\ufffd";
            } else {
                out.append(text.substr(start, pos - start));
            }
        }
    }
    out += '"';
    return out;
}

} // namespace engine
