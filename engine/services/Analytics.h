#pragma once
#include <filesystem>
#include <mutex>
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
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::filesystem::path file);
    void sendEvent(std::string_view name) override;
    void setCollectionEnabled(bool enabled) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    bool enabled_ = true;
};

} // namespace engine
