#include "game/mainScripts/StatusLine.h"

#include <algorithm>
#include <array>

namespace talune {

std::string statusLine(const DeviceStatus& status) {
    std::string system = status.system;
    std::replace(system.begin(), system.end(), ' ', '_');
    const std::string progress = std::to_string(status.progress);
    const std::array<std::string_view, 9> fields{
        status.platform, status.deviceId, status.timezone, progress, status.version,
        system, status.language, status.isNew, status.deviceLanguage};
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.append("#$");
        line.append(fields[i]);
    }
    return line;
}

std::string withDefaultScheme(std::string_view address) {
    if (address.find("://") != std::string_view::npos) return std::string(address);
    return "https://" + std::string(address);
}

std::string webQueryAddress(std::string_view endpoint, std::string_view scrambledLine) {
    std::string base = withDefaultScheme(endpoint);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/talune_data_3_0_0.php?" + std::string(scrambledLine);
}

std::string webSiteLink(std::string_view site, std::string_view language, std::string_view scrambledLine) {
    std::string link = withDefaultScheme(site) + "?" + std::string(scrambledLine);
    const std::string_view directory = language == "arabic" ? "ar/" : language == "french" ? "fr/" : "";
    if (directory.empty()) return link;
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
    last = now;
    return !(elapsed > -5 && elapsed < 5);
}

} // namespace talune
