#pragma once
#include <filesystem>

#include "engine/platform/Device.h"

namespace engine {

// The device as the browser tells it: its languages, time zone, pixel density and online
// state, with links opened in a new tab. The page has no machine identity to read, so the
// identifier is a random one made on the first visit and kept in the persistent folder.
class WebDevice : public Device {
public:
    explicit WebDevice(std::filesystem::path persistentDir) : persistentDir_(std::move(persistentDir)) {}

    std::string deviceId() const override;
    std::string osDescription() const override;
    std::string appVersion() const override;
    std::string preferredLanguage() const override;
    float displayDpi() const override;
    bool networkReachable() const override;
    std::string timeZone() const override;
    bool openUrl(std::string_view url) override;

private:
    std::filesystem::path persistentDir_;
};

} // namespace engine
