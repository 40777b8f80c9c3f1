/*
 * Checks the story's text and step rules as plain functions, with no scene, settings or frames.
 * Name substitution and capital letters run from tables of cases, each through one parameterised
 * test, so a new spelling or script needs a new row and no new code. The remaining tests cover
 * character counting, file endings, the input skip and the milestone steps. Nothing is shared
 * between cases, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"

using namespace talune;

namespace {

// value is the name to put in, and translation holds the spellings of "William" in the story's
// language, separated by commas. name labels the case in messages.
struct NameCase {
    const char* name;
    const char* label;
    const char* value;
    const char* translation;
    const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameSubstitution : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameSubstitution, PutsTheNameWhereTheTextSaysWilliam) {
    const NameCase& c = GetParam();
    EXPECT_EQ(substituteName(c.label, c.value, c.translation), c.expected) << c.name;
}

// An empty name takes the space before it along, so "Hi $!" becomes "Hi!". At the very start there
// is none to take, and the space after it stays. With "," as the translation both pieces are empty
// and are skipped, which leaves the comma in the text alone.
INSTANTIATE_TEST_SUITE_P(Spellings, NameSubstitution, ::testing::Values(
    NameCase{"dollar", "Hello $, come.", "Anna", "William", "Hello Anna, come."},
    NameCase{"every spelling", "$ William william", "Jo", "William", "Jo Jo Jo"},
    NameCase{"Arabic and Persian spellings", "يا وليام و ویلیام", "Jo", "William", "يا Jo و Jo"},
    NameCase{"a translation", "Bonjour Guillaume !", "Anna", "Guillaume", "Bonjour Anna !"},
    NameCase{"a translation with several spellings", "Вильям и Уильям", "Анна", "Вильям,Уильям", "Анна и Анна"},
    NameCase{"an empty name takes the space before it along", "Hi $! said her friend $.", "", "William",
             "Hi! said her friend."},
    NameCase{"an empty name in a script with spaces between phrases", "เพื่อน $ บอก", "", "William", "เพื่อน บอก"},
    NameCase{"an empty name at the very start", "$ smiled", "", "William", " smiled"},
    NameCase{"a name holding the word itself is not replaced again", "$", "William", "William", "William"},
    NameCase{"empty pieces of a translation replace nothing", "a,b", "X", ",", "a,b"}));

// language comes last and has a default, so rows that don't depend on it can leave it out.
struct CapitalCase {
    const char* typed;
    const char* expected;
    const char* language = "english";
};

void PrintTo(const CapitalCase& c, std::ostream* os) { *os << c.typed << " in " << c.language; }

class CapitalFirstLetter : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalFirstLetter, OnlyTheFirstLetterChanges) {
    EXPECT_EQ(withCapitalFirstLetter(GetParam().typed, GetParam().language), GetParam().expected);
}

// The rows cover different distances between small and capital letters in Unicode: "é" lies 32
// below no capital but above it, "ş" and "ž" stand right beside theirs, and the capital of "ÿ" is
// in another block. Letters without a capital, digits and empty text come back unchanged.
INSTANTIATE_TEST_SUITE_P(Scripts, CapitalFirstLetter, ::testing::Values(
    CapitalCase{"anna", "Anna"}, CapitalCase{"aNNA", "ANNA"}, CapitalCase{"Anna", "Anna"},
    CapitalCase{"élise", "Élise"}, CapitalCase{"şule", "Şule"}, CapitalCase{"ılgaz", "Ilgaz"},
    CapitalCase{"ľuba", "Ľuba"}, CapitalCase{"žofia", "Žofia"}, CapitalCase{"ÿves", "Ÿves"},
    CapitalCase{"анна", "Анна"}, CapitalCase{"ёжик", "Ёжик"}, CapitalCase{"σοφία", "Σοφία"},
    CapitalCase{"سارا", "سارا"}, CapitalCase{"1abc", "1abc"}, CapitalCase{"", ""}));

// Turkish and Azeri keep the dot: the capital of "i" is "İ", of "ı" "I"; elsewhere "i" is "I".
INSTANTIATE_TEST_SUITE_P(DottedI, CapitalFirstLetter, ::testing::Values(
    CapitalCase{"ipek", "İpek", "turkish"}, CapitalCase{"ılgaz", "Ilgaz", "turkish"},
    CapitalCase{"ilkin", "İlkin", "azeri"}, CapitalCase{"ipek", "Ipek", "english"},
    CapitalCase{"ipek", "Ipek", "german"}, CapitalCase{"İpek", "İpek", "turkish"}));

// Characters are counted as code points and not as bytes: the Arabic word has 4 in 8 bytes, and
// the emoji is 1 in 4 bytes. Moving from an empty text does nothing.
TEST(StoryText, CountsAndMovesWholeCharacters) {
    EXPECT_EQ(characterCount("abc"), 3u);
    EXPECT_EQ(characterCount("سارا"), 4u);
    EXPECT_EQ(characterCount("😀a"), 2u);
    std::string rest = "سلام", typed;
    moveFirstCharacter(rest, typed);
    EXPECT_EQ(typed, "س");
    EXPECT_EQ(rest, "لام");
    std::string empty;
    moveFirstCharacter(empty, typed);
    EXPECT_EQ(typed, "س");
}

// Endings are removed wherever they stand and not just the last one, so "a.png.jpg" loses both.
TEST(StoryText, FileEndingsAreRemovedWherever) {
    EXPECT_EQ(pictureName("forest.jpg"), "forest");
    EXPECT_EQ(pictureName("a.png.jpg"), "a");
    EXPECT_EQ(soundName("door.mp3"), "door");
    EXPECT_EQ(soundName(""), "");
}

TEST(StoryRules, InputSkipGivesTheStepAfterTheEntrySteps) {
    // Each row holds the step, whether the skip is on, and the step expected. With the skip on, 1
    // gives 2 and 29 gives 30; their neighbours stay as they are.
    const int cases[][3] = {{1, 1, 2}, {29, 1, 30}, {1, 0, 1}, {29, 0, 29}, {2, 1, 2}, {30, 1, 30}, {0, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(stepAfterInputSkip(c[0], c[1] != 0), c[2]) << c[0];
}

TEST(StoryRules, MilestonesAreTheFixedSteps) {
    for (const int step : {0, 1, 2, 13, 30, 48, 87, 146, 262, 502, 700}) EXPECT_TRUE(isMilestoneStep(step)) << step;
    // Several of these sit right beside a milestone, such as 12 and 14 around 13 or 699 and 701
    // around 700, so a range test in place of exact steps would fail.
    for (const int step : {3, 12, 14, 29, 101, 689, 699, 701, -1}) EXPECT_FALSE(isMilestoneStep(step)) << step;
}

} // namespace
