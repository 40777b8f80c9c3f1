#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace talune {

// What a web answer asks of the game, read from markers anywhere in its text.
struct WebAnswer {
    // "Unity", "Admob" or "Off"; nothing when the answer names no advert network.
    std::optional<std::string> advertisements;
    bool skipInput = false;
};

// The last present advert marker in the order Unity, Admob, Off wins.
WebAnswer readWebAnswer(std::string_view text);

// An update is asked for when the line carries "update_screen#" and the target of this
// build: "#" + the platform's first letter + the version + "#" ("#a3.0.0#" for android 3.0.0),
// in any letter case.
bool asksForUpdate(std::string_view line, std::string_view platform, std::string_view version);

// The answer wants the update button to open the web site rather than the store page.
bool wantsWebSiteUpdate(std::string_view line);

} // namespace talune
