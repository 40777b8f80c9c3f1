#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/HouseAdverts.h"

namespace engine {
class BuildConfig;
}

namespace talune {

// The advert unit of a mode ("playMode", "cardMode", "actionMode") on a platform ("android",
// "ios"): the build setting "ad_unit_<mode>_<platform>". Other modes and platforms, and
// units the build leaves empty, have none.
std::optional<std::string> advertUnitId(const engine::BuildConfig& build, std::string_view mode,
                                        std::string_view platform);

// Every advert unit the build names: the units the desktop's house adverts serve.
std::set<std::string> houseAdvertUnits(const engine::BuildConfig& build);

// How the house adverts look: the game's own title picture under its name, as a house
// advert shows the house's own game.
engine::HouseAdvertLook houseAdvertLook(const std::string& fontPath);

} // namespace talune
