/*
 * Checks the JSON reader and the quoting that writes strings for it. parseJson either returns a
 * whole value tree or throws JsonError saying what is wrong and where; the accessors throw the
 * same type when a value is asked for as something else. The reader is strict, refusing repeated
 * members, broken UTF-8 and text after the value, and jsonQuote has to produce strings that it
 * accepts.
 */
#include <gtest/gtest.h>

#include "engine/text/Json.h"

using namespace engine;

TEST(Json, ReadsEveryKindOfValue) {
    const JsonValue v = parseJson(R"( {"n": -12.5e1, "t": true, "f": false, "z": null,
        "s": "a\"b\\c\/d\n\u00e9\ud83d\ude00", "list": [1, [], {}], "raw": "سلام"} )");
    EXPECT_EQ(v.find("n")->asNumber(), -125.0);
    EXPECT_TRUE(v.find("t")->asBool());
    EXPECT_FALSE(v.find("f")->asBool());
    EXPECT_TRUE(v.find("z")->isNull());
    EXPECT_EQ(v.find("s")->asString(), "a\"b\\c/d\n\xC3\xA9\xF0\x9F\x98\x80");
    const auto& list = v.find("list")->asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].isArray());
    EXPECT_TRUE(list[2].isObject());
    EXPECT_EQ(v.find("raw")->asString(), "سلام");
    EXPECT_EQ(v.find("absent"), nullptr);
    EXPECT_EQ(v.asObject().front().key, "n") << "members keep the file's order";
}

TEST(Json, RefusesWhatIsNotJsonWithLineAndColumn) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a part of the full text, so some rows leave the position out. Columns count
    // from 1: in {"a": 1,} the closing brace is the ninth character. In "01" the zero is already a
    // complete number, so the 1 is reported as text after the value.
    const Case cases[] = {
        {"", "line 1, column 1: expected a value"},
        {"{\"a\": 1,}", "column 9: expected a member name"},
        {"{\"a\": 1\n \"b\": 2}", "line 2, column 2: expected ',' or '}'"},
        {"[1 2]", "expected ',' or ']'"},
        {"{\"a\": 1, \"a\": 2}", "repeated member \"a\""},
        {"01", "unexpected text after the value"},
        {"1.", "expected digits after the decimal point"},
        {"+1", "expected a value"},
        {"1e400", "number out of range"},
        {"\"tab\there\"", "control character in string"},
        {"\"open", "unterminated string"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\ud800\"", "high surrogate without its low half"},
        {"\"\\udc00\"", "lone low surrogate"},
        {"\"\xC3\"", "malformed UTF-8"},
        {"tru", "unknown word"},
        {"{} {}", "unexpected text after the value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseJson(c.text);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Json, DeepNestingIsAnErrorNotAStackOverflow) {
    // The depth limit lies somewhere between these two: 150 levels must be read, 100000 must end
    // in an exception before the recursion uses up the stack.
    EXPECT_NO_THROW(parseJson(std::string(150, '[') + std::string(150, ']')));
    EXPECT_THROW(parseJson(std::string(100000, '[')), JsonError);
}

TEST(Json, WrongTypeAccessNamesBothTypes) {
    try {
        parseJson("[1]").asObject();
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), "expected a JSON object, found array");
    }
}

TEST(Json, QuotedTextReadsBackUnchanged) {
    // The reader refuses raw control characters, so the \x01 comes back only if jsonQuote escapes
    // it.
    for (std::string text : {std::string("plain"), std::string("quote \" back \\ slash"),
                             std::string("controls \x01\n\r\t end"), std::string("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseJson(jsonQuote(text)).asString(), text);
    }
    EXPECT_EQ(parseJson(jsonQuote("bad \xFF byte")).asString(), "bad \xEF\xBF\xBD byte")
        << "malformed UTF-8 is written as U+FFFD so the line stays valid JSON";
}
