#include "game/mainScripts/WebAnswer.h"

#include "game/mainScripts/AsciiCase.h"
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
    // The target in either letter case: the endpoint reads the build from the upper-cased
    // status line, so it cannot know how a version such as "3.1.0-rc1" was written.
    return contains(line, markers::kUpdateScreen) &&
           contains(asciiLowerCase(line), asciiLowerCase(markers::updateTarget(platform, version)));
}

bool wantsWebSiteUpdate(std::string_view line) { return contains(line, markers::kUpdateWebSite); }

} // namespace talune
