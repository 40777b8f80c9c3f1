#include "game/mainScripts/WebAnswer.h"

#include <array>
#include <utility>

namespace talune {
namespace {
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
} // namespace

WebAnswer readWebAnswer(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> advertMarkers{{
        {"##Advertisements-Unity##", "Unity"},
        {"##Advertisements-Admob##", "Admob"},
        {"##Advertisements-Off##", "Off"},
    }};
    WebAnswer answer;
    for (const auto& [marker, setting] : advertMarkers)
        if (contains(text, marker)) answer.advertisements = std::string(setting);
    answer.skipInput = contains(text, "##Skip-Input##");
    return answer;
}

bool asksForUpdate(std::string_view line, std::string_view platform, std::string_view version) {
    if (!contains(line, "update_screen#")) return false;
    std::string target = "#";
    if (!platform.empty()) target.push_back(platform.front());
    target.append(version).append("#");
    return contains(line, target);
}

bool wantsWebSiteUpdate(std::string_view line) { return contains(line, "#UPDATEWEBSITE#"); }

} // namespace talune
