/*
 * Writes a plain picture's size and colour into a path and reads them back from it. The path
 * itself carries everything, so no table of made pictures is kept.
 */
#include "engine/world/MadeTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::world {
namespace {
// Resource paths never start with a slash (such paths are refused), so these never name a
// packaged file.
constexpr std::string_view kPrefix = "/made/";

// Out-of-range channels are clamped first, so the result always fits two hex digits; 0.5 becomes
// 128, written 80.
int byteOf(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

// A 4 by 2 picture in opaque red becomes /made/4x2#ff0000ff. Sizes are checked only when the path
// is read.
std::string makeTexture(int width, int height, Color color) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*s%dx%d#%02x%02x%02x%02x", static_cast<int>(kPrefix.size()), kPrefix.data(),
                  width, height, byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a));
    return buf;
}

std::optional<MadeTexture> madeTexture(std::string_view path) {
    if (!path.starts_with(kPrefix)) return std::nullopt;
    const std::string rest(path.substr(kPrefix.size()));
    MadeTexture made;
    char hex[10] = {};
    int consumed = 0;
    // The %n is not counted among the three results; comparing it with the length refuses paths
    // with anything after the colour.
    if (std::sscanf(rest.c_str(), "%dx%d#%9[0-9a-f]%n", &made.width, &made.height, hex, &consumed) != 3 ||
        static_cast<std::size_t>(consumed) != rest.size() || std::string_view(hex).size() != 8)
        return std::nullopt;
    if (made.width < 1 || made.height < 1 || made.width > kLargestMadeTexture || made.height > kLargestMadeTexture)
        return std::nullopt;
    made.color = Color::fromHex(("#" + std::string(hex)).c_str());
    return made;
}

} // namespace engine::world
