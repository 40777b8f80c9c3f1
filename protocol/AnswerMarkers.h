#pragma once
// The texts of the web query: where it goes, and the markers its answer carries. The game
// looks for each marker anywhere in the answer; the endpoint writes them.
#include <array>
#include <string>
#include <string_view>

namespace talune::markers {

// The query goes to this path; the scrambled status line is its whole query string.
inline constexpr std::string_view kQueryPath = "/talune_data_3_0_0.php";

inline constexpr std::string_view kUpdateScreen = "update_screen#";
inline constexpr std::string_view kUpdateWebSite = "#UPDATEWEBSITE#";
inline constexpr std::string_view kSkipInput = "##Skip-Input##";

struct AdvertMarker {
    std::string_view marker;
    std::string_view network;  // the advert setting it gives
};
// In the order the game reads them: when several stand in one answer, the last one wins.
inline constexpr std::array<AdvertMarker, 3> kAdvertMarkers{{
    {"##Advertisements-Unity##", "Unity"},
    {"##Advertisements-Admob##", "Admob"},
    {"##Advertisements-Off##", "Off"},
}};

// The build an update is meant for: "#" + the platform's first letter + the version + "#"
// ("#a3.0.0#" for android 3.0.0).
inline std::string updateTarget(std::string_view platform, std::string_view version) {
    std::string target = "#";
    if (!platform.empty()) target.push_back(platform.front());
    target.append(version).append("#");
    return target;
}

} // namespace talune::markers
