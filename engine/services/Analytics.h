#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The analytics event service: events by name, without parameters. May be called from any
// thread (outside-service callbacks send events too).
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void sendEvent(std::string_view name) = 0;
    // Like the mobile services, collection is on until switched off.
    virtual void setCollectionEnabled(bool enabled) = 0;
};

// Desktop: one JSON line per event, {"time": "<UTC ISO 8601>", "event": "<name>"},
// appended to a file in the data folder. While collection is off, events are dropped.
//
// Nothing takes the events away, so the file is bounded: once the next line would take it
// past maxFileBytes it becomes FILE.1 (replacing the one before) and a new file begins.
// The data folder holds at most twice the bound, the newest events always among it.
class FileAnalytics : public Analytics {
public:
    // About 60,000 events.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    explicit FileAnalytics(std::filesystem::path file, std::uintmax_t maxFileBytes = kMaxFileBytes);
    void sendEvent(std::string_view name) override;
    void setCollectionEnabled(bool enabled) override;
    const std::filesystem::path& file() const { return file_; }

private:
    void makeRoomFor(std::uintmax_t bytes);

    std::filesystem::path file_;
    std::uintmax_t maxFileBytes_;
    std::optional<std::uintmax_t> fileBytes_;  // learnt at the first event, then counted
    std::mutex mutex_;
    bool enabled_ = true;
};

} // namespace engine
