#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex logMutex;
LogListener listener;
bool quiet = false;

void write(LogLevel level, std::string_view line) {
    std::lock_guard lock(logMutex);
    if (level == LogLevel::Error || !quiet) {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
    }
    if (listener) listener(level, line);
}
} // namespace

void logDebug(std::string_view line) { write(LogLevel::Debug, line); }
void logError(std::string_view line) { write(LogLevel::Error, line); }

void setLogListener(LogListener l) {
    std::lock_guard lock(logMutex);
    listener = std::move(l);
}

void setLogQuiet(bool q) {
    std::lock_guard lock(logMutex);
    quiet = q;
}

} // namespace engine
