/*
 * Turns the text a boss card holds into the settings of its fight. The text is split at each
 * separator and the pieces are read by position, so the order of fields in a record is part of its
 * format.
 */
#include "game/cardsScripts/CardFightRecord.h"

#include <string>
#include <vector>

#include "game/mainScripts/Main.h"

namespace talune {
namespace {

constexpr std::string_view kSeparator = ";;";
constexpr std::size_t kValueFields = 10;

// The views point into record's own characters, so that text must outlive them. "a;;b;;" gives
// "a", "b" and an empty last field; an empty record gives one empty field.
std::vector<std::string_view> fieldsOf(std::string_view record) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t end = record.find(kSeparator);
        fields.push_back(record.substr(0, end));
        if (end == std::string_view::npos) return fields;
        record.remove_prefix(end + kSeparator.size());
    }
}

} // namespace

bool isCardFightRecord(std::string_view imgPath) { return imgPath.find("fighting") != std::string_view::npos; }

FightSettings parseCardFightRecord(std::string_view record, int cardNumber) {
    const auto field = fieldsOf(record);
    // Only too few fields are refused: a record ending in "fighting;;" splits into twelve, and the
    // last two are not read.
    if (field.size() < kValueFields)
        throw CardFightRecordError("a boss card's fight needs " + std::to_string(kValueFields) +
                                   " fields, this one has " + std::to_string(field.size()) + ": \"" +
                                   std::string(record) + "\"");
    FightSettings fight;
    fight.aGunButtonImage = field[0];
    fight.aGunReloadTime = Main::SetFloa(field[1]);
    fight.aEnemySoundFile = field[2];
    fight.maxHitTime = Main::SetInte(field[3]);
    fight.aEnemyAttackMinTime = Main::SetInte(field[4]);
    fight.aEnemyAttackMaxTime = Main::SetInte(field[5]);
    fight.aEnemyYGap = static_cast<float>(Main::SetInte(field[6]));
    fight.killedImageAction = field[7];
    fight.aEnemyImage = field[8];
    fight.aGunButtonSound = field[9];
    // The card number travels inside the step value, as an offset from kCardMapStepBase.
    fight.aStepAfterWin = cardNumber + FightSettings::kCardMapStepBase;
    fight.aStepAfterLoss = FightSettings::kCardMapLossMarker;
    return fight;
}

} // namespace talune
