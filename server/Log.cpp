/*
 * Builds one JSON line for an event in memory, stamped in UTC, then writes it to standard error
 * under a lock.
 */
#include "server/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/text/Json.h"

namespace talune::server {

void logEvent(std::string_view level, std::string_view event, std::initializer_list<LogField> fields) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part below a second: 1,234 ms since the epoch gives 234.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills the caller's own struct, so threads can convert at once before the lock.
    gmtime_r(&seconds, &utc);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    std::string line = "{\"time\":\"" + std::string(stamp) + "\",\"level\":" + engine::jsonQuote(level) +
                       ",\"event\":" + engine::jsonQuote(event);
    for (const auto& [key, value] : fields) line.append(",").append(engine::jsonQuote(key)).append(":").append(engine::jsonQuote(value));
    line.append("}\n");
    // Held only for the write and the flush, so whole lines never mix.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace talune::server
