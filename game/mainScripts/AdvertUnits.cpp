/*
 * Finds advert units in the build settings and sets the look of the house adverts. Both lookups
 * rely on the "ad_unit_" key prefix and treat an empty value as no unit.
 */
#include "game/mainScripts/AdvertUnits.h"

#include <algorithm>
#include <array>

#include "engine/platform/BuildConfig.h"

namespace talune {

std::optional<std::string> advertUnitId(const engine::BuildConfig& build, std::string_view mode,
                                        std::string_view platform) {
    static constexpr std::array<std::string_view, 3> modes{"playMode", "cardMode", "actionMode"};
    static constexpr std::array<std::string_view, 2> platforms{"android", "ios"};
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) return std::nullopt;
    if (std::find(platforms.begin(), platforms.end(), platform) == platforms.end()) return std::nullopt;
    // For "cardMode" on "ios" the key is "ad_unit_cardMode_ios".
    auto unit = build.find("ad_unit_" + std::string(mode) + "_" + std::string(platform));
    if (!unit || unit->empty()) return std::nullopt;
    return unit;
}

std::set<std::string> houseAdvertUnits(const engine::BuildConfig& build) {
    // A set, so a unit named under several keys is listed once.
    std::set<std::string> units;
    // Goes by the prefix alone, so keys for modes outside advertUnitId's list count too.
    for (const auto& [key, value] : build.values())
        if (key.starts_with("ad_unit_") && !value.empty()) units.insert(value);
    return units;
}

engine::HouseAdvertLook houseAdvertLook(const std::string& fontPath) {
    engine::HouseAdvertLook look;
    look.picture = "drawable/ma2";
    look.fontPath = fontPath;
    look.title = "Talune";
    return look;
}

} // namespace talune
