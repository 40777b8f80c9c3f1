#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TimeZoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game may ask about the device it runs on. The desktop answers from the running
// system; tests replace it with FakeDevice and set the answers they need.
class Device {
public:
    virtual ~Device() = default;

    // A stable identifier of this machine, hashed so the raw machine identity never leaves it.
    virtual std::string deviceId() const = 0;
    virtual std::string osDescription() const = 0;
    virtual std::string appVersion() const = 0;
    // The user's preferred language by its English name ("German", "Persian"), or "Unknown".
    virtual std::string preferredLanguage() const = 0;
    virtual float displayDpi() const = 0;
    // A cheap check that never waits on the network: is any outside network interface up?
    virtual bool networkReachable() const = 0;
    // The operating system's time zone identifier ("Europe/Berlin"); throws TimeZoneError
    // when the system does not tell.
    virtual std::string timeZone() const = 0;
    // Opens an http or https link in the user's browser, without a shell; false when the
    // link is refused or no browser could be started.
    virtual bool openUrl(std::string_view url) = 0;
};

// Where the desktop looks for the time zone, in this order; tests point these at fixtures.
struct TimeZoneSources {
    std::optional<std::string> tzVariable;                       // the TZ environment variable
    std::filesystem::path localtimeLink = "/etc/localtime";      // symlink into .../zoneinfo/
    std::filesystem::path timezoneFile = "/etc/timezone";        // first line: the identifier
};

TimeZoneSources systemTimeZoneSources();
std::string readTimeZone(const TimeZoneSources& sources);

// True for an absolute http or https link without spaces or control characters.
bool isOpenableLink(std::string_view url);

// The English name of an ISO 639 language code, or of a locale such as "pt_BR.UTF-8" or
// "zh-Hant"; "Unknown" when the code is not known.
std::string englishLanguageName(std::string_view localeOrCode);

// The hashed identifier the desktop reports for a raw machine identity.
std::string hashDeviceIdentity(std::string_view rawIdentity);

// Where the desktop's network reachability comes from: the machine's interfaces, or a fixed
// answer for runs that must behave the same on any machine, connected or not.
enum class NetworkMode { Auto, Online, Offline };

// "auto", "online" or "offline"; throws std::invalid_argument naming anything else.
NetworkMode parseNetworkMode(std::string_view text);

class DesktopDevice : public Device {
public:
    // `opensLinks` false: a run without a window (tests, demos) opens no browser; a link
    // is logged instead.
    explicit DesktopDevice(NetworkMode network = NetworkMode::Auto, bool opensLinks = true)
        : network_(network), opensLinks_(opensLinks) {}

    std::string deviceId() const override;
    std::string osDescription() const override;
    std::string appVersion() const override;
    std::string preferredLanguage() const override;
    float displayDpi() const override;
    bool networkReachable() const override;
    std::string timeZone() const override;
    bool openUrl(std::string_view url) override;

private:
    NetworkMode network_;
    bool opensLinks_;
};

} // namespace engine
