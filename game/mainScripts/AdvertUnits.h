#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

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

} // namespace talune
