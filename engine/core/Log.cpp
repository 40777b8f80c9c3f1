/*
 * Sends lines to standard error and then to the listener under one mutex, so lines from different
 * threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {
std::mutex logMutex;
// What the application or a test set; resetLog() puts back fresh ones.
struct LogSettings {
    LogListener listener;
    bool quiet = false;
};
LogSettings logSettings;

void write(LogLevel level, std::string_view line) {
    std::lock_guard lock(logMutex);
    if (level == LogLevel::Error || !logSettings.quiet) {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
    }
    // Called with the mutex held, so a listener must not log or change the settings: the mutex is
    // not recursive.
    if (logSettings.listener) logSettings.listener(level, line);
}
} // namespace

void logDebug(std::string_view line) { write(LogLevel::Debug, line); }
void logError(std::string_view line) { write(LogLevel::Error, line); }

void setLogListener(LogListener l) {
    std::lock_guard lock(logMutex);
    logSettings.listener = std::move(l);
}

void setLogQuiet(bool q) {
    std::lock_guard lock(logMutex);
    logSettings.quiet = q;
}

void resetLog() {
    LogSettings fresh;
    std::lock_guard lock(logMutex);
    // The old listener leaves in fresh, which is destroyed after the lock is released because it
    // was declared first.
    std::swap(logSettings, fresh);
}

} // namespace engine
