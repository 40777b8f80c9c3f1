/*
 * Formats the device status as one line, builds the web addresses that carry such a line as their
 * query, and decides whether a report is due. The address builders expect the line already
 * scrambled and only percent-encode it. No state is kept here: the caller owns the time point that
 * moveQueryTime updates.
 */
#include "game/mainScripts/StatusLine.h"

#include <algorithm>

#include "protocol/AnswerMarkers.h"
#include "protocol/StatusFields.h"

namespace talune {

std::string statusLine(const DeviceStatus& status) {
    std::string system = status.system;
    std::replace(system.begin(), system.end(), ' ', '_');
    return status::joinFields({status.platform, status.deviceId, status.timezone, std::to_string(status.progress),
                               status.version, system, status.language, status.isNew, status.deviceLanguage});
}

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and byte >> 4 would index
        // outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0x0F]);
    }
    return out;
}

std::string withDefaultScheme(std::string_view address) {
    if (address.find("://") != std::string_view::npos) return std::string(address);
    return "https://" + std::string(address);
}

std::string webQueryAddress(std::string_view endpoint, std::string_view scrambledLine) {
    // All trailing slashes go before the path is appended, so an endpoint written with or without
    // one gives the same address.
    std::string base = withDefaultScheme(endpoint);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(markers::kQueryPath) + "?" + percentEncoded(scrambledLine);
}

std::string webSiteLink(std::string_view site, std::string_view language, std::string_view scrambledLine) {
    std::string link = withDefaultScheme(site) + "?" + percentEncoded(scrambledLine);
    const std::string_view directory = language == "arabic" ? "ar/" : language == "french" ? "fr/" : "";
    if (directory.empty()) return link;
    // The encoded line holds no bare "/" or "?", so the search stops at the site's own slash or at
    // the "?" added above and always finds one. Both "host?x" and "host/?x" become "host/ar/?x"
    // for Arabic.
    const std::size_t hostStart = link.find("://") + 3;
    const std::size_t hostEnd = link.find_first_of("/?", hostStart);
    if (link[hostEnd] == '/') link.insert(hostEnd + 1, directory);
    else link.insert(hostEnd, "/" + std::string(directory));
    return link;
}

bool moveQueryTime(std::chrono::system_clock::time_point& last, std::chrono::system_clock::time_point now) {
    // In double seconds: the first attempt measures from the minimum time point, which no
    // integer duration can span.
    using Seconds = std::chrono::duration<double>;
    const double elapsed = Seconds(now.time_since_epoch()).count() - Seconds(last.time_since_epoch()).count();
    // Moved even when the attempt is refused: attempts 3 s apart keep being refused until a gap of
    // 5 s occurs.
    last = now;
    return !(elapsed > -5 && elapsed < 5);
}

} // namespace talune
