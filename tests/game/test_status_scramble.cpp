/*
 * Checks the scrambling of status lines from the tables up to whole lines. Letters are swapped one
 * for one, other characters become two-character codes starting with z, and the result ends with
 * zz and a character count. The tests check the tables first, then that scrambling hides and
 * unscrambling restores a line, then how malformed queries are refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/StatusScramble.h"

using namespace talune::scramble;

namespace {

TEST(StatusScramble, LettersAreABijectionThatLeavesZForTheCodes) {
    // A set drops duplicates, so 25 entries here as well as in the table prove that no substitute
    // serves two letters. With z kept out, a z in scrambled text can only begin a code.
    std::set<char> substitutes(kLetterSubstitutes.begin(), kLetterSubstitutes.end());
    EXPECT_EQ(kLetterSubstitutes.size(), 25u);
    EXPECT_EQ(substitutes.size(), 25u);
    EXPECT_FALSE(substitutes.contains('z'));
    for (const CharacterCode& code : kCharacterCodes) {
        EXPECT_EQ(code.code.size(), 2u);
        EXPECT_EQ(code.code.front(), 'z');
        EXPECT_NE(code.code, kEndCode);
        EXPECT_NE(code.code, kSeparatorCode);
    }
}

TEST(StatusScramble, LeavesNoPunctuationLettersOrSeparatorsReadable) {
    const std::string line = "ANDROID#$AB12#$EUROPE/BERLIN#$42#$3.0.0#$LINUX_6.1#$GERMAN#$YES#$GERMAN";
    const std::string scrambled = scrambleStatusLine(line);
    EXPECT_EQ(scrambled.find_first_of("-'/\\._ #$ABCDEFGHIJKLMNOPQRSTUVWXY"), std::string::npos) << scrambled;
    // Digits pass through unchanged.
    EXPECT_NE(scrambled.find("42"), std::string::npos);
}

TEST(StatusScramble, TheEndpointReadsBackEveryLine) {
    for (const std::string& line : {
             std::string("PC#$ID-9#$EUROPE/BERLIN#$0#$3.0.0#$DEBIAN_GNU/LINUX_12#$GERMAN#$YES#$GERMAN"),
             std::string("IOS#$X#$AMERICA/ARGENTINA/BUENOS_AIRES#$701#$3.0.0#$IOS_17.1#$SPANISH#$NO#$SPANISH"),
             std::string("A'B\\C-D.E_F G#$Z#$ZZ9"),
             std::string("\u0639\u0631\u0628\u064a#$\u4e2d\u6587"),
             std::string(""),
         }) {
        EXPECT_EQ(unscrambleStatusLine(scrambleStatusLine(line)), line);
    }
}

TEST(StatusScramble, CountsCharactersOfTheScrambledText) {
    // "A" gives "q"; "-" gives "zh": three characters before the end code.
    EXPECT_EQ(scrambleStatusLine("A-"), "qzhzz3");
    // Two Arabic letters are four bytes but two characters.
    EXPECT_EQ(scrambleStatusLine("\u0639\u0631"), "\u0639\u0631zz2");
}

TEST(StatusScramble, RefusesQueriesItDidNotMake) {
    struct Bad {
        const char* query;
        const char* reason;
    };
    // qwezz9 claims nine characters but has three, and qwezz gives no count. In zqzz2 the count of
    // two is right, so the fault must be the code zq.
    for (const Bad& bad : {Bad{"qwe", "no end code"}, Bad{"qwezz9", "character count"}, Bad{"qwezz", "character count"},
                           Bad{"zqzz2", "unknown code"}, Bad{"qwz", "ends inside a code"}}) {
        try {
            unscrambleStatusLine(bad.query);
            ADD_FAILURE() << bad.query << " was accepted";
        } catch (const ScrambleError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.reason), std::string::npos) << bad.query << ": " << e.what();
        }
    }
}

} // namespace
