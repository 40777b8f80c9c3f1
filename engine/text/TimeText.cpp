/*
 * Formats the current time as UTC.
 */
#include "engine/text/TimeText.h"

#include <ctime>

namespace engine {

std::string utcTimeText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[64];
    // A result longer than 63 characters makes strftime return 0, giving an empty string.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &parts);
    return std::string(buffer, length);
}

} // namespace engine
