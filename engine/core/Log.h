#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

// The engine's log. Lines go to standard error; a test or the app may add a listener
// (for example to keep a log file or to check what was written).
void logDebug(std::string_view line);
void logError(std::string_view line);

using LogListener = std::function<void(LogLevel, std::string_view)>;
void setLogListener(LogListener listener);
// Quiet mode keeps debug lines off standard error (errors are always printed).
void setLogQuiet(bool quiet);
// No listener and not quiet, as at program start.
void resetLog();

} // namespace engine
