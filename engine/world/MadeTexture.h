#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::world {

// A picture made in code rather than loaded: width x height pixels of one colour (8 bits
// per channel). It is named by a path that goes wherever a picture's resource path goes
// (world sprites, UI images) and can never be a packaged resource's path. The same size and
// colour always give the same path, so making it again costs nothing.
std::string makeTexture(int width, int height, Color color);

struct MadeTexture {
    int width = 0, height = 0;
    Color color;
};

// What a made texture's path stands for; nothing for any other path, or for sizes outside
// 1 to kLargestMadeTexture.
std::optional<MadeTexture> madeTexture(std::string_view path);

inline constexpr int kLargestMadeTexture = 8192;

} // namespace engine::world
