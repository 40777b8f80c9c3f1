/*
 * Answers questions about the device by calling small JavaScript functions in the page. Those that
 * return text hand over a heap string, which taken() copies and frees, so their results must go
 * through it exactly once. Only the device identifier is kept in a file; what the page tells is
 * asked for again at each call, so a changed language or lost connection shows at the next one.
 */
#include "engine/platform/web/WebDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/text/TextTrim.h"

namespace engine {
namespace {

// Text the page made in the game's memory, copied and freed.
std::string taken(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text ? std::string(text) : std::string();
}

// Sixteen random bytes become 32 hex digits; the leading "0" and slice(-2) keep two digits a byte,
// so 5 gives "05" and 171 gives "ab".
EM_JS(char*, pageRandomId, (), {
    var bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return allocateUTF8(Array.from(bytes, function(b) { return ("0" + b.toString(16)).slice(-2); }).join(""));
});
EM_JS(char*, pageUserAgent, (), { return allocateUTF8(navigator.userAgent || ""); });
// The browser's languages in the user's order, one a line.
EM_JS(char*, pageLanguages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(list.join('\n'));
});
EM_JS(double, pageDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, pageOnline, (), { return navigator.onLine ? 1 : 0; });
// An exception or a missing zone gives an empty string, which timeZone() turns into a
// TimeZoneError.
EM_JS(char*, pageTimeZone, (), {
    var zone = "";
    try { zone = Intl.DateTimeFormat().resolvedOptions().timeZone || ""; } catch (e) {}
    return allocateUTF8(zone);
});
// A new tab without a way back to this page. Browsers let a page open one only shortly
// after the player's touch or click, which is when the game asks for it.
EM_JS(int, pageOpenTab, (const char* url), {
    var tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

constexpr float nominalCssDpi = 96;

} // namespace

std::string WebDevice::deviceId() const {
    const auto file = persistentDir_ / "device-id";
    // A file that is missing or holds only blanks falls through to a new identifier.
    if (const auto kept = readFileText(file)) {
        const std::string id(trimBlanks(*kept));
        if (!id.empty()) return id;
    }
    const std::string id = taken(pageRandomId());
    if (!(std::ofstream(file) << id)) logError("the device identifier could not be kept in " + file.string());
    return id;
}

std::string WebDevice::osDescription() const { return "Browser " + taken(pageUserAgent()); }

std::string WebDevice::appVersion() const { return TALUNE_VERSION; }

std::string WebDevice::preferredLanguage() const {
    const std::string all = taken(pageLanguages());
    std::size_t start = 0;
    while (start <= all.size()) {
        // The last line has no newline, so its end is the text's size: "fr-CH\nen" gives 0 to 5,
        // then 6 to 8, and start becomes 9, past the size, which ends the loop.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string name = englishLanguageName(std::string_view(all).substr(start, end - start));
        if (name != "Unknown") return name;
        start = end + 1;
    }
    return "Unknown";
}

// A ratio of 2 gives 192; browser zoom can change the ratio too.
float WebDevice::displayDpi() const { return nominalCssDpi * static_cast<float>(pageDevicePixelRatio()); }

bool WebDevice::networkReachable() const { return pageOnline() != 0; }

std::string WebDevice::timeZone() const {
    std::string zone = taken(pageTimeZone());
    if (zone.empty()) throw TimeZoneError("the browser does not tell its time zone");
    return zone;
}

bool WebDevice::openUrl(std::string_view url) {
    if (!isOpenableLink(url)) {
        logError("link refused (only http and https links open): " + std::string(url));
        return false;
    }
    // The copy supplies the terminating zero that a string_view need not have.
    if (!pageOpenTab(std::string(url).c_str())) {
        logError("link could not be opened: the browser blocked the new tab");
        return false;
    }
    return true;
}

} // namespace engine
