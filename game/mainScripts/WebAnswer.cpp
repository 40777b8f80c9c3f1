#include "game/mainScripts/WebAnswer.h"

#include "protocol/AnswerMarkers.h"

namespace talune {
namespace {
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
} // namespace

WebAnswer readWebAnswer(std::string_view text) {
    WebAnswer answer;
    for (const auto& [marker, network] : markers::kAdvertMarkers)
        if (contains(text, marker)) answer.advertisements = std::string(network);
    answer.skipInput = contains(text, markers::kSkipInput);
    return answer;
}

bool asksForUpdate(std::string_view line, std::string_view platform, std::string_view version) {
    return contains(line, markers::kUpdateScreen) && contains(line, markers::updateTarget(platform, version));
}

bool wantsWebSiteUpdate(std::string_view line) { return contains(line, markers::kUpdateWebSite); }

} // namespace talune
