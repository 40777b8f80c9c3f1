// Prints N web query targets as the game sends them (the game's own encoder), one a line,
// for the server's load benchmark: distinct devices over a spread of platforms, versions,
// languages, time zones and story steps.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/StatusLine.h"
#include "protocol/StatusScramble.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const long firstDevice = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    constexpr std::array<const char*, 3> platforms{"android", "ios", "pc"};
    constexpr std::array<const char*, 3> versions{"2.9.1", "3.0.0", "3.0.1"};
    constexpr std::array<const char*, 5> languages{"english", "arabic", "chine", "german", "french"};
    constexpr std::array<const char*, 5> deviceLanguages{"English", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
                                                         "\u4e2d\u6587", "Deutsch", "Fran\u00e7ais"};
    constexpr std::array<const char*, 4> zones{"Europe/Berlin", "Asia/Riyadh", "Asia/Shanghai", "America/New_York"};
    for (long i = 0; i < count; ++i) {
        const auto n = static_cast<std::size_t>(firstDevice + i);
        const talune::DeviceStatus status{platforms[n % 3], "device-" + std::to_string(n), zones[n % 4],
                                          static_cast<std::int32_t>((n * 7919) % 702), versions[(n / 3) % 3],
                                          "Android 14 build " + std::to_string(n % 50), languages[n % 5],
                                          n % 2 ? "YES" : "NO", deviceLanguages[n % 5]};
        const std::string address = talune::webQueryAddress(
            "http://h", talune::scramble::scrambleStatusLine(talune::asciiUpperCase(talune::statusLine(status))));
        std::printf("%s\n", address.c_str() + 8);
    }
}
