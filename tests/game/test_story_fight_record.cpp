/*
 * Checks how a fight record, a brace-enclosed list of key:value pieces, becomes FightSettings. The
 * parser takes its number readers from the caller, so these tests supply lenient ones like the
 * game's. The first tests read good records, the parameterised suite damages one good record in
 * several ways and looks for the fault in the message, and the last ones cover the fight_ marker
 * and the pictures a step names in advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mainScripts/ValueParsing.h"
#include "game/playScripts/StoryFightRecord.h"
#include "game/playScripts/StoryRules.h"

using namespace talune;

namespace {

// Lenient readers as the game's own: only digits and points count.
NumberReaders lenientReaders() {
    // A text without digits reads as 0, and so does one that still fails to parse. Other
    // characters are dropped first, so "fight_7" gives 7.
    return {[](const std::string& text) {
                const std::string digits = keepDigitsAndPoints(text);
                return static_cast<int>(parsePlainDecimal(digits.empty() ? "0" : digits).value_or(0));
            },
            [](const std::string& text) {
                const std::string digits = keepDigitsAndPoints(text);
                return parsePlainFloat(digits.empty() ? "0" : digits).value_or(0.0f);
            }};
}

// Besides the twelve values the record holds a "fight_" key, which marks it as a fight and must
// not be refused as unknown. The line break before set_aEnemyAttackMinTime must not become part of
// that key.
const std::string kRecord =
    "{\"aEnemyImage\":\"ghost3\",\"aGunButtonImage\":\"gun1\",\"aEnemySoundFile\":\"ghost_sound\","
    "\"aGunButtonSound\":\"shot\",\"set_aGunReloadTime\":\"0.5\",\"set_maxHitTime\":\"7\",\n"
    "\"set_aEnemyAttackMinTime\":\"120\",\"set_aEnemyAttackMaxTime\":\"240\",\"set_aEnemyYGap\":\"1.5\","
    "\"killedImageAction\":\"hit2\",\"aStepAfterWin\":\"241\",\"aStepAfterLoss\":\"0\",\"fight_\":\"story\"}";

TEST(StoryFightRecord, ReadsTheTwelveValuesWithTheirPrefixes) {
    const FightSettings fight = parseStoryFightRecord(kRecord, lenientReaders());
    // The record holds bare file names. Pictures gain the prefix drawable/ and sounds raw/,
    // according to the key they stand under.
    EXPECT_EQ(fight.aEnemyImage, "drawable/ghost3");
    EXPECT_EQ(fight.aGunButtonImage, "drawable/gun1");
    EXPECT_EQ(fight.aEnemySoundFile, "raw/ghost_sound");
    EXPECT_EQ(fight.aGunButtonSound, "raw/shot");
    EXPECT_FLOAT_EQ(fight.aGunReloadTime, 0.5f);
    EXPECT_EQ(fight.maxHitTime, 7);
    EXPECT_EQ(fight.aEnemyAttackMinTime, 120);
    EXPECT_EQ(fight.aEnemyAttackMaxTime, 240);
    EXPECT_FLOAT_EQ(fight.aEnemyYGap, 1.5f);
    EXPECT_EQ(fight.killedImageAction, "drawable/hit2");
    EXPECT_EQ(fight.aStepAfterWin, 241);
    EXPECT_EQ(fight.aStepAfterLoss, 0);
}

TEST(StoryFightRecord, QuotesAreOptionalAndOnlyTheTextUpToASecondColonCounts) {
    const std::string record =
        "{aEnemyImage:ghost1:ignored,aGunButtonImage:g,aEnemySoundFile:s,aGunButtonSound:b,"
        "set_aGunReloadTime:2,set_maxHitTime:3,set_aEnemyAttackMinTime:4,set_aEnemyAttackMaxTime:5,"
        "set_aEnemyYGap:6,killedImageAction:k,aStepAfterWin:fight_7,aStepAfterLoss:8}";
    const FightSettings fight = parseStoryFightRecord(record, lenientReaders());
    EXPECT_EQ(fight.aEnemyImage, "drawable/ghost1");
    // Here the marker sits inside a value instead of having its own key, and the reader still
    // takes the 7 from it.
    EXPECT_EQ(fight.aStepAfterWin, 7);
    EXPECT_EQ(fight.aStepAfterLoss, 8);
}

struct BadRecord {
    const char* name;
    std::string record;
    // A part of the expected error message, not the whole of it, so the wording around it may
    // change.
    const char* fault;
};

// GoogleTest finds this by its name and prints the case's title in place of the raw bytes of the
// struct.
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

class BadStoryFightRecords : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadStoryFightRecords, FailNamingTheFault) {
    try {
        parseStoryFightRecord(GetParam().record, lenientReaders());
        FAIL() << GetParam().name << ": accepted";
    } catch (const StoryFightRecordError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fault), std::string::npos) << e.what();
    }
}

// Changes the first occurrence only. The text to replace must be present: otherwise find gives
// npos and replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The repeated key, maxHit, is not one of the twelve, so duplicates are refused even among keys
// nobody reads. "{}" fails because its single empty piece has no colon.
INSTANTIATE_TEST_SUITE_P(Faults, BadStoryFightRecords, ::testing::Values(
    BadRecord{"a missing key", replaced(kRecord, "\"aStepAfterLoss\":\"0\",", ""), "aStepAfterLoss"},
    BadRecord{"a repeated key", replaced(kRecord, "\"fight_\":\"story\"", "\"maxHit\":1,\"maxHit\":2"), "twice"},
    BadRecord{"a piece without a colon", replaced(kRecord, "\"fight_\":\"story\"", "fight_"), "without ':'"},
    BadRecord{"spaces are kept, so a spaced key is another key",
              replaced(kRecord, "\"aEnemyImage\"", " aEnemyImage"), "aEnemyImage"},
    BadRecord{"an empty record", "{}", "without ':'"}));

TEST(StoryFightRecord, TheMarkerMayStandAnywhere) {
    EXPECT_TRUE(isStoryFightRecord("{a:fight_1}"));
    EXPECT_TRUE(isStoryFightRecord("fight_"));
    EXPECT_FALSE(isStoryFightRecord("name"));
    EXPECT_FALSE(isStoryFightRecord(""));
}

// The pictures a step opens with are decoded ahead of it; a fight's come with the step
// that opens it, and a fight record that cannot be read must not stop the look-ahead.
TEST(StoryFightRecord, AStepThatOpensAFightNamesItsPicturesAhead) {
    // Step 113 has a picture and a fight, 114 a fight only, and 115 a picture with a record
    // lacking its enemy image. The text box of 116 asks for a name, not a fight, and 117 has no
    // cells at all.
    const ContentMap config{{"113-image", "cave"},        {"113-textbox_load", kRecord},
                            {"114-textbox_load", kRecord}, {"115-image", "cave"},
                            {"115-textbox_load", replaced(kRecord, "\"aEnemyImage\":\"ghost3\",", "")},
                            {"116-image", "cave"},         {"116-textbox_load", "name"}};
    const std::vector<std::string> fight{"drawable/ghost3", "drawable/gun1", "drawable/hit2"};
    // The step's own picture comes first, then the enemy, the gun button and the hit picture.
    // Sounds are not listed.
    std::vector<std::string> withPicture{"drawable/cave"};
    withPicture.insert(withPicture.end(), fight.begin(), fight.end());
    EXPECT_EQ(stepOpeningPictures(config, "113"), withPicture);
    EXPECT_EQ(stepOpeningPictures(config, "114"), fight);
    // The damaged record adds nothing, not even the pictures it still names, while the step's own
    // picture stays.
    EXPECT_EQ(stepOpeningPictures(config, "115"), std::vector<std::string>{"drawable/cave"});
    EXPECT_EQ(stepOpeningPictures(config, "116"), std::vector<std::string>{"drawable/cave"});
    EXPECT_TRUE(stepOpeningPictures(config, "117").empty());
}

} // namespace
