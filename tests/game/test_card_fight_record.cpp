// The fights of the card level map's boss cards, read from their records.
#include <ostream>

#include "game/cardsScripts/CardFightRecord.h"
#include "game/cardsScripts/CardMapCards.h"
#include "test_card_support.h"

namespace card_test {
namespace {

using talune::FightSettings;

// Parses the boss cards' records and compares each result as a whole with settings built by
// fight(), then tries records that are malformed, unmarked or too short. fight() fills in what the
// three bosses share and takes the rest as parameters; the step after a win is 1000000 plus the
// card's number, so 1000007 for card 7. Cards are looked up by an index from zero, while the
// parser takes the number from one.
FightSettings fight(const char* gunButton, const char* enemySound, const char* hitPicture, const char* enemy,
                    const char* gunSound, int cardNumber) {
    FightSettings f;
    f.aGunButtonImage = gunButton;
    f.aGunReloadTime = 0.5f;
    f.aEnemySoundFile = enemySound;
    f.maxHitTime = 5;
    f.aEnemyAttackMinTime = 55;
    f.aEnemyAttackMaxTime = 240;
    f.aEnemyYGap = 100;
    f.killedImageAction = hitPicture;
    f.aEnemyImage = enemy;
    f.aGunButtonSound = gunSound;
    f.aStepAfterWin = 1000000 + cardNumber;
    f.aStepAfterLoss = 999484;
    return f;
}

struct BossCase {
    int index;
    const char* sprite;
    FightSettings expected;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << "card " << c.index + 1; }

class BossFight : public ::testing::TestWithParam<BossCase> {};

// The fight's defaults differ from the records in every text, so a field read into the
// wrong setting shows.
TEST_P(BossFight, TheRecordOfTheCardGivesItsFight) {
    talune::testing::InstalledPlatform platform;
    const talune::SpecialCard* card = talune::specialCardAt(GetParam().index);
    // A card that is not special gives a null pointer, so this must stop the test before the
    // fields are read.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->kind, talune::SpecialCardKind::Boss);
    EXPECT_EQ(card->sprite, GetParam().sprite);
    EXPECT_TRUE(talune::isCardFightRecord(card->imgPath));
    EXPECT_EQ(talune::parseCardFightRecord(card->imgPath, GetParam().index + 1), GetParam().expected);
    EXPECT_TRUE(platform->analytics().events().empty()) << "every number is well formed";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, ::testing::Values(
    BossCase{6, "drawable/card6", fight("drawable/rockbutton", "raw/as", "drawable/dust1", "drawable/sc", "raw/stone", 7)},
    BossCase{17, "drawable/card4",
             fight("drawable/swordbutton", "raw/ghost", "drawable/sword1", "drawable/witch", "raw/gun6", 18)},
    BossCase{37, "drawable/card28",
             fight("drawable/gunbutton", "raw/can", "drawable/blood1", "drawable/can", "raw/gun2", 38)}));

TEST(CardFightRecord, NumbersAreReadLenientlyAndReported) {
    talune::testing::InstalledPlatform platform;
    // A static flag that outlives a single test, cleared before the parse whose event is checked
    // below.
    Main::AnalyticsEventSetBussy = false;
    // Ten fields, then the marker. Position alone gives a field its meaning, so the empty fifth
    // one must stay in place; it reads as 0, as does "abc" after it.
    const FightSettings f =
        talune::parseCardFightRecord("b;;0,75s;;s;;7x;;;;abc;;-20;;h;;e;;g;;fighting;;", 3);
    EXPECT_FLOAT_EQ(f.aGunReloadTime, 75) << "the comma is dropped, as everywhere in the content";
    EXPECT_EQ(f.maxHitTime, 7);
    EXPECT_EQ(f.aEnemyAttackMinTime, 0);
    EXPECT_EQ(f.aEnemyAttackMaxTime, 0);
    EXPECT_FLOAT_EQ(f.aEnemyYGap, 20) << "only digits and points are kept";
    EXPECT_EQ(f.aStepAfterWin, 1000003);
    const auto events = platform->analytics().events();
    // The odd text 7x still gives 7, but an event reports it as well.
    EXPECT_NE(std::find(events.begin(), events.end(), "SetInte_int_TryParse017x"), events.end());
}

TEST(CardFightRecord, OnlyARecordWithTheMarkerIsAFight) {
    // The marker alone decides, not the number of fields, so even this short record counts as a
    // fight.
    EXPECT_TRUE(talune::isCardFightRecord("a;;fighting;;"));
    EXPECT_FALSE(talune::isCardFightRecord("drawable/cardsgame/cardsgame_11"));
    EXPECT_FALSE(talune::isCardFightRecord(""));
}

TEST(CardFightRecord, ARecordWithTooFewFieldsIsRefused) {
    talune::testing::InstalledPlatform platform;
    // Carries the marker but only three fields before it. The parser throws and does not return
    // settings that are half filled.
    EXPECT_THROW(talune::parseCardFightRecord("drawable/rockbutton;;0.50;;raw/as;;fighting;;", 7),
                 talune::CardFightRecordError);
}

TEST(CardMapCards, LevelCardsAndTheEndMarkerAreNotSpecial) {
    for (int index = 0; index < 200; ++index) {
        const talune::SpecialCard* card = talune::specialCardAt(index);
        // Index 9 is card 10. The map's card count is a multiple of ten, so its last card always
        // falls on such an index and must be free for the end marker.
        if (index % 10 == 9) {
            EXPECT_EQ(card, nullptr) << "an end marker falls on index " << index;
        }
        if (card && card->kind == talune::SpecialCardKind::Photo) {
            EXPECT_EQ(card->sprite, card->imgPath) << index;
        }
    }
    // An index below the range gives null too.
    EXPECT_EQ(talune::specialCardAt(-1), nullptr);
}

} // namespace
} // namespace card_test
