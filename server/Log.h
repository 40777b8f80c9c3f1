#pragma once
// Structured logs: one JSON object a line on standard error, with the time, the level and
// the event, then the event's own fields. Safe from every thread.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace talune::server {

using LogField = std::pair<std::string_view, std::string>;

void logEvent(std::string_view level, std::string_view event, std::initializer_list<LogField> fields = {});
inline void logInfo(std::string_view event, std::initializer_list<LogField> fields = {}) { logEvent("info", event, fields); }
inline void logError(std::string_view event, std::initializer_list<LogField> fields = {}) { logEvent("error", event, fields); }

} // namespace talune::server
