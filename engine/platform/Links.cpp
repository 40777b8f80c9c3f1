#include <cctype>
#include <string>

#include "engine/platform/Device.h"

namespace engine {

bool isOpenableLink(std::string_view url) {
    std::string lower(url.substr(0, 8));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t hostStart = 0;
    if (lower.starts_with("https://")) hostStart = 8;
    else if (lower.starts_with("http://")) hostStart = 7;
    else return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    for (char c : url) {
        // Unsigned, so bytes above 0x7F pass instead of comparing as negative.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

} // namespace engine
