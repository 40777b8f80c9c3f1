/*
 * Answers questions about a desktop machine from environment variables, system files, SDL and
 * POSIX calls. Several answers come from a chain of sources in which an empty one passes the
 * question to the next, ending in a fixed value or, for the time zone, an exception. DesktopDevice
 * stores just the network mode and the link switch, so it caches no answer and looks the system up
 * again on each call.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/text/TextTrim.h"

namespace engine {
namespace {

constexpr float nominalDesktopDpi = 96;

// An unreadable file and a blank first line both give an empty string, which callers take as "try
// the next source". Without a newline find() returns npos and the whole text is used.
std::string firstLine(const std::filesystem::path& file) {
    const auto text = readFileText(file);
    if (!text) return {};
    const std::string_view all = *text;
    return std::string(trimBlanks(all.substr(0, all.find('\n'))));
}

// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin"; empty when not below zoneinfo/.
std::string belowZoneinfo(std::string_view path) {
    constexpr std::string_view marker = "zoneinfo/";
    const auto at = path.rfind(marker);
    return at == std::string_view::npos ? std::string() : std::string(path.substr(at + marker.size()));
}

// A variable that is set but empty counts as unset.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

TimeZoneSources systemTimeZoneSources() {
    TimeZoneSources sources;
    // TZ set to nothing still fills the optional, with an empty string; readTimeZone() then moves
    // on to the link.
    if (const char* tz = std::getenv("TZ")) sources.tzVariable = tz;
    return sources;
}

std::string readTimeZone(const TimeZoneSources& sources) {
    if (sources.tzVariable) {
        std::string_view tz = *sources.tzVariable;
        // POSIX allows a leading colon, so ":Europe/Berlin" becomes "Europe/Berlin". A value
        // without "zoneinfo/" in it is returned as it stands, with no check that such a zone
        // exists.
        if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
        const std::string zone = belowZoneinfo(tz);
        if (!zone.empty()) return zone;
        if (!tz.empty()) return std::string(tz);
    }
    std::error_code ec;
    // With the error code, a localtime that is missing or is a plain file leads on to the next
    // source instead of throwing. A relative target works too, since belowZoneinfo() looks just
    // for the marker inside it.
    const auto target = std::filesystem::read_symlink(sources.localtimeLink, ec);
    if (!ec) {
        const std::string zone = belowZoneinfo(target.string());
        if (!zone.empty()) return zone;
    }
    const std::string fromFile = firstLine(sources.timezoneFile);
    if (!fromFile.empty()) return fromFile;
    throw TimeZoneError("the system time zone is unknown: TZ is not set, " + sources.localtimeLink.string() +
                        " is no link into zoneinfo/ and " + sources.timezoneFile.string() + " names none");
}

// SHA-256 gives 32 bytes, so the result has 64 lowercase hex digits; the byte 0xA7 becomes "a7".
// Changing the algorithm or the format would give every machine a new identifier.
std::string hashDeviceIdentity(std::string_view rawIdentity) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(rawIdentity.data(), rawIdentity.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0F]);
    }
    return out;
}

std::string DesktopDevice::deviceId() const {
    std::string raw = firstLine("/etc/machine-id");
    if (raw.empty()) {
        char host[256] = {};
        // gethostname() may leave a cut-off name without a terminator. The zeroed buffer with its
        // last byte held back keeps the string terminated.
        if (gethostname(host, sizeof host - 1) == 0) raw = host;
    }
    return hashDeviceIdentity(raw);
}

std::string DesktopDevice::osDescription() const {
    utsname info{};
    if (uname(&info) != 0) return "Unknown OS";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string DesktopDevice::appVersion() const { return TALUNE_VERSION; }

std::string DesktopDevice::preferredLanguage() const {
    std::vector<std::string> candidates;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends at an entry whose language is null. The strings are copied because
        // SDL_free() releases the whole list.
        for (const SDL_Locale* l = locales; l->language; ++l) candidates.emplace_back(l->language);
        SDL_free(locales);
    }
    for (const char* name : {"LC_ALL", "LANG"}) {
        if (const char* value = environment(name)) candidates.emplace_back(value);
    }
    // The first candidate with a known name wins. A locale such as "C" yields "Unknown" and is
    // passed over, so a later "de_DE.UTF-8" can still give "German".
    for (const auto& candidate : candidates) {
        std::string name = englishLanguageName(candidate);
        if (name != "Unknown") return name;
    }
    return "Unknown";
}

float DesktopDevice::displayDpi() const {
    float dpi = 0;
    // SDL can tell the display's density only once its video part is running; until then, or when
    // it reports nothing usable, the nominal value stands in.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
    return nominalDesktopDpi;
}

NetworkMode parseNetworkMode(std::string_view text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    throw std::invalid_argument("network must be auto, online or offline, not \"" + std::string(text) + "\"");
}

bool DesktopDevice::networkReachable() const {
    if (network_ != NetworkMode::Auto) return network_ == NetworkMode::Online;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    // The list has one entry per address, so an interface can appear several times. The head
    // pointer stays untouched because freeifaddrs() needs it.
    for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
        // ifa_addr may be null, and entries of other address families appear in the list as well;
        // neither counts as a connection.
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        reachable = up && addressed;
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::string DesktopDevice::timeZone() const { return readTimeZone(systemTimeZoneSources()); }

bool DesktopDevice::openUrl(std::string_view url) {
    // Checked before the window switch, so a run that opens no links still logs a bad one as an
    // error.
    if (!isOpenableLink(url)) {
        logError("link refused (only http and https links open): " + std::string(url));
        return false;
    }
    if (!opensLinks_) {
        logDebug("a run without a window opens no link: " + std::string(url));
        return false;
    }
    // SDL starts xdg-open with the link as its own argument; no shell ever parses it.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        logError(std::string("link could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
