// The timed input script reader on arbitrary text: it reads or refuses with its own error
// naming the line, and every command it reads stays within the script limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/TimedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& command : engine::parseTimedInput(text)) {
            if (command.frames < 0 || command.frames > engine::kMostScriptFrames) std::abort();
            const auto within = [](float v) { return std::isfinite(v) && v >= 0 && v <= engine::kMaxScreenSide; };
            if (!within(command.point.x) || !within(command.point.y)) std::abort();
        }
    } catch (const engine::TimedInputError& e) {
        if (std::string(e.what()).rfind("script line ", 0) != 0) std::abort();
    }
    return 0;
}
