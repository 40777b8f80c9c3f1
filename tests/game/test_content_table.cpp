/*
 * Checks how table text becomes a flat map of "key-column" entries, with "#;" between fields and
 * "@;" between records. Story tables take their column names from a header record, while label
 * tables use a fixed list of languages and so need no header. Story tests go through the plain
 * parser, which accepts odd shapes, or the packaged one, which refuses them with an error. Label
 * tests build their records in code, and any record error reported during parsing fails the test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/mainScripts/ContentTable.h"

using namespace talune;

namespace {

// The resource name given here is the one the duplicate key test expects to find in the error
// text.
ContentMap story(const std::string& text) { return parseStoryTable(text, "text/test_3_0_0"); }

TEST(StoryTable, GivesKeyDashColumnForEveryField) {
    // The line break after the last "#;" is a field of its own, the fourth of the header. As the
    // last header field it is no column, so the record gives three entries and none for its own
    // line break.
    const ContentMap table = story("step#;label#;image#;\n@;12#;Hello#;a.png#;\n");
    EXPECT_EQ(table, (ContentMap{{"12-step", "12"}, {"12-label", "Hello"}, {"12-image", "a.png"}}));
}

struct RecordCase {
    const char* name;
    const char* text;
    ContentMap expected;
};

// Names the case in test output.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class StoryRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(StoryRecords, FollowTheHeader) {
    EXPECT_EQ(story(GetParam().text), GetParam().expected) << GetParam().name;
}

// The key is the whole first field, untrimmed: in the short record "1\n" the line break stays,
// giving "1\n-step". In the first case "image" has no "#;" after it, so it is the last header
// field and the text "c" under it is dropped.
INSTANTIATE_TEST_SUITE_P(Shapes, StoryRecords, ::testing::Values(
    RecordCase{"the last header field never becomes a column, even when it has text",
               "step#;label#;image@;1#;a#;b#;c", {{"1-step", "1"}, {"1-label", "a"}}},
    RecordCase{"a long record adds entries only for the columns",
               "step#;label#;\n@;1#;a#;extra#;more#;\n", {{"1-step", "1"}, {"1-label", "a"}}},
    RecordCase{"a short record adds entries only for the fields it has",
               "step#;label#;image#;\n@;1\n", {{"1\n-step", "1\n"}}},
    RecordCase{"a copy of the header is skipped like the header",
               "step#;label#;@;step#;label#;@;2#;b#;", {{"2-step", "2"}, {"2-label", "b"}}},
    RecordCase{"nothing is trimmed and empty fields count",
               "step#;label#;image#;x@; 3#;#; b #;", {{" 3-step", " 3"}, {" 3-label", ""}, {" 3-image", " b "}}},
    RecordCase{"a header alone gives an empty table", "step#;label#;", {}},
    RecordCase{"an empty text gives an empty table", "", {}}));

TEST(StoryTable, DuplicateKeyFailsNamingTheResourceAndTheKey) {
    try {
        // The repeated 7 is not next to the first one, so the clash must be found against the
        // whole table and not just the previous record.
        story("step#;label#;@;7#;a#;@;8#;b#;@;7#;c#;");
        FAIL() << "a duplicate key was accepted";
    } catch (const ContentTableError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("text/test_3_0_0"), std::string::npos) << message;
        EXPECT_NE(message.find("\"7-step\""), std::string::npos) << message;
    }
}

// A label record: "id", the English key, then the 13 translations in the fixed order.
std::string labelRecord(const std::string& key, const std::string& tag, std::size_t extraFields = 0) {
    // Without extra fields this makes 2 + 13 = 15 fields. No "#;" follows the last one, so there
    // is no empty field at the end to upset the count.
    std::string record = "0#;" + key;
    for (const std::string_view language : kLabelLanguages) record += "#;" + tag + std::string(language);
    for (std::size_t i = 0; i < extraFields; ++i) record += "#;unused" + std::to_string(i);
    return record;
}

ContentMap labels(const std::string& text) {
    return parseLabelTable(text, [](std::string_view key) { ADD_FAILURE() << "record error for " << key; });
}

// As packaged, a table whose structure is damaged is refused with the resource and the
// record named, rather than read as blank text or as steps with cells missing.
TEST(PackagedStoryTable, DamageIsAnErrorNamingTheResourceAndTheRecord) {
    // Four fields, counting the line break after the last "#;". A whole record ends the same way
    // and so has four too.
    const std::string header = "step#;label#;action1#;\n";
    // Records are counted from the header as 0, so the first step is record 1. A lost "@;" joins
    // two steps into 0, Hello, 1, "\n1", Again, 0, "\n", which is 7 fields. The messages show a
    // line break as a space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "text/english_3_0_0: the table is empty or has no header"},
        {"\n", "text/english_3_0_0: the table is empty or has no header"},
        {"0#;Hello#;1#;\n@;1#;Again#;0#;\n", "no header; it begins with the record of step 0"},
        {header + "@;0#;Hello#;1#;\n@;1#;Cut sho", "record 2 (\"1#;Cut sho\") has 2 fields where the header has 4"},
        {header + "@;0#;Hello1#;\n@;1#;Again#;0#;\n", "record 1 (\"0#;Hello1#; \") has 3 fields"},
        {header + "@;0#;Hello#;1#;\n1#;Again#;0#;\n", "record 1 (\"0#;Hello#;1#; 1#;Again#;0#; \") has 7 fields"},
        {header + "@;x7#;Hello#;1#;\n", "record 1 (\"x7#;Hello#;1#; \") has no step number as its key"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        try {
            parsePackagedStoryTable(text, "text/english_3_0_0");
            ADD_FAILURE() << "accepted";
        } catch (const ContentTableError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    // A repeated header between two steps is still accepted, although its key "step" is no number.
    const ContentMap sound = parsePackagedStoryTable(header + "@;0#;Hello#;1#;\n@;" + header + "@;1#;Again#;0#;\n", "t");
    EXPECT_EQ(sound.at("1-action1"), "0");
}

TEST(LabelTable, FifteenFieldsGiveThirteenTranslationsInTheFixedOrder) {
    const ContentMap table = labels(labelRecord("Story Mode", "t-"));
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table.at("Story Mode-arabic"), "t-arabic");
    EXPECT_EQ(table.at("Story Mode-chine"), "t-chine");
    EXPECT_EQ(table.at("Story Mode-turkish"), "t-turkish");
    // English is the key itself, so it gets no entry of its own.
    EXPECT_FALSE(table.contains("Story Mode-english"));
}

TEST(LabelTable, FourteenFieldsAreSkippedAndSixteenUseFieldsOneToFourteen) {
    std::string fourteen = labelRecord("Short", "s-");
    // Cutting from the last "#;" removes the whole turkish field and leaves 14.
    fourteen.erase(fourteen.rfind("#;"));
    const ContentMap table = labels(fourteen + "@;" + labelRecord("Long", "l-", 1) + "@;" + labelRecord("Longer", "x-", 5));
    EXPECT_FALSE(table.contains("Short-arabic"));
    EXPECT_EQ(table.at("Long-turkish"), "l-turkish");
    EXPECT_EQ(table.at("Longer-turkish"), "x-turkish");
    // Two accepted records of 13 translations each; the skipped one adds nothing, not even its
    // first twelve.
    EXPECT_EQ(table.size(), 26u);
}

TEST(LabelTable, FirstRecordOfAKeyWinsAndTheHeaderIsARecordLikeAnyOther) {
    // Unlike in a story table, a repeated key is no error here: the later record is dropped
    // without a report. The very first record is read as data too, so "first-" must appear in the
    // result.
    const ContentMap table = labels(labelRecord("Play", "first-") + "@;" + labelRecord("Play", "second-") + "@;" +
                                    labelRecord("Cards Mode", "c-"));
    EXPECT_EQ(table.at("Play-german"), "first-german");
    EXPECT_EQ(table.at("Cards Mode-german"), "c-german");
}

} // namespace
