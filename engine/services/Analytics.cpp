/*
 * Appends one JSON line per event and keeps a running byte count, so the disk is asked for the
 * size only while the count is unknown. sendEvent holds mutex_ from the enabled_ check to the last
 * write, and makeRoomFor relies on that lock. makeRoomFor has to run before the write, since it
 * fills the fileBytes_ that sendEvent adds to.
 */
#include "engine/services/Analytics.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/Json.h"
#include "engine/text/TimeText.h"

namespace engine {

FileAnalytics::FileAnalytics(std::filesystem::path file, std::uintmax_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes) {}

void FileAnalytics::sendEvent(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    const std::string line =
        "{\"time\": " + jsonQuote(utcTimeText("%Y-%m-%dT%H:%M:%SZ")) + ", \"event\": " + jsonQuote(name) + "}\n";
    makeRoomFor(line.size());
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) {
        logError("analytics event \"" + std::string(name) + "\" not written to " + file_.string());
        fileBytes_.reset();  // learnt again from the file next time
        return;
    }
    *fileBytes_ += line.size();
}

void FileAnalytics::makeRoomFor(std::uintmax_t bytes) {
    std::error_code error;
    if (!fileBytes_) {
        const std::uintmax_t size = std::filesystem::file_size(file_, error);
        fileBytes_ = error ? 0 : size;
    }
    // An empty file takes a line of any length. With a bound of 100 and 90 bytes counted, a
    // 10-byte line still fits and an 11-byte line moves the file away.
    if (*fileBytes_ == 0 || *fileBytes_ + bytes <= maxFileBytes_) return;
    std::filesystem::path older = file_;
    older += ".1";
    std::filesystem::rename(file_, older, error);
    // Failing, the file grows on by another bound before the next try (and log line).
    if (error) logError("analytics file " + file_.string() + " could not make way: " + error.message());
    fileBytes_ = 0;
}

void FileAnalytics::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

} // namespace engine
