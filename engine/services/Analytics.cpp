#include "engine/services/Analytics.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/Json.h"
#include "engine/text/TimeText.h"

namespace engine {

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void FileAnalytics::sendEvent(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << "{\"time\": " << jsonQuote(utcTimeText("%Y-%m-%dT%H:%M:%SZ")) << ", \"event\": " << jsonQuote(name)
        << "}\n";
    out.flush();
    if (!out) logError("analytics event \"" + std::string(name) + "\" not written to " + file_.string());
}

void FileAnalytics::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

} // namespace engine
