// The build settings reader on arbitrary bytes: the first line is taken as an override,
// the rest as the file. It reads or throws BuildConfigError, and so does every getter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/BuildConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string assignment(input.substr(0, lineEnd));
    const std::string_view file = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    try {
        const auto config = engine::BuildConfig::parse(file, "fuzz.cfg", {assignment});
        for (const auto& [key, value] : config.values()) {
            try { config.getInt(key); } catch (const engine::BuildConfigError&) {}
            try { config.getFloat(key); } catch (const engine::BuildConfigError&) {}
            try { config.getBool(key); } catch (const engine::BuildConfigError&) {}
        }
    } catch (const engine::BuildConfigError&) {
    }
    return 0;
}
