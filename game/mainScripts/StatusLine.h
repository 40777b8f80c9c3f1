#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace talune {

// The device status the game reports with every web query.
struct DeviceStatus {
    std::string platform;
    std::string deviceId;
    std::string timezone;
    std::int32_t progress = 0;  // the furthest story step of the four save slots
    std::string version;
    std::string system;         // spaces become "_" in the line
    std::string language;
    std::string isNew;          // "YES" or "NO"
    std::string deviceLanguage;
};

// The nine fields joined by "#$".
std::string statusLine(const DeviceStatus& status);

// Every byte but letters, digits and "-._~" as %XX: non-Latin text and a "#" or "%" in a
// field reach the endpoint as sent, not cut off as a fragment or read as an escape.
std::string percentEncoded(std::string_view text);

// The endpoint setting with https added when it names no scheme.
std::string withDefaultScheme(std::string_view address);

// <endpoint>/talune_data_3_0_0.php?<scrambled line, percent-encoded>: the line is the
// whole query.
std::string webQueryAddress(std::string_view endpoint, std::string_view scrambledLine);

// The web site with the scrambled line as its query; Arabic and French readers get their
// own directory right after the host ("ar/", "fr/").
std::string webSiteLink(std::string_view site, std::string_view language, std::string_view scrambledLine);

// The device reports at most once per 5 s: every attempt moves the time, and an attempt
// within 5 s of the previous one (either way, should the clock be set back) sends nothing.
bool moveQueryTime(std::chrono::system_clock::time_point& last, std::chrono::system_clock::time_point now);

} // namespace talune
