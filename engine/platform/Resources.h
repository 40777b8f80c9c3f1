#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class ResourceKind { Text, Picture, Sound, Font, Material };

// Thrown for a sidecar or material file that does not say what it must.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a resource path is refused (absolute, a ".." segment, a backslash, a NUL, empty), or
// nothing when it is acceptable. Content is data, never a way to read other files.
std::optional<std::string> resourcePathProblem(std::string_view path);

// What the sidecar "<picture>.json" says about a picture.
struct SpriteMeta {
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    struct Grid {
        int columns = 1, rows = 1, count = 1;
    };
    std::optional<Border> border; // present: a nine-slice picture
    float pixelsPerUnit = 100;
    std::optional<Grid> grid;     // present: a sheet of frames, left to right, top to bottom
};

enum class MaterialEffect { Grayscale, Flash, Tint };

struct Material {
    MaterialEffect effect = MaterialEffect::Grayscale;
    Color color;       // flash and tint
    float amount = 1;  // tint: 0 keeps the picture, 1 is the colour alone
};

// Both throw ResourceError naming the source and the field at fault.
SpriteMeta parseSpriteMeta(std::string_view json, std::string_view sourceName);
Material parseMaterial(std::string_view json, std::string_view sourceName);

// The packaged resources under one root folder, addressed by resource path without
// extension ("drawable/ma2", "fonts/Noto Arabic"). Each kind tries its extensions in order:
// text .txt; picture .png, .jpg; sound .ogg, .wav, .mp3; font .ttf, .otf, .ttc; material
// .material.json. Refused and unreadable paths are logged as errors and read as absent.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file of a resource, or nothing when the path is refused or no file exists.
    std::optional<std::filesystem::path> resolve(ResourceKind kind, std::string_view path) const;
    bool exists(ResourceKind kind, std::string_view path) const;

    std::optional<std::string> loadText(std::string_view path) const;
    // The picture's sidecar; a picture without one (or with a broken one, logged) is a
    // simple sprite at 100 pixels per unit.
    SpriteMeta spriteMeta(std::string_view picturePath) const;
    std::optional<Material> material(std::string_view path) const;

private:
    std::optional<std::filesystem::path> checkedFile(std::string_view path, std::string_view extension) const;

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readFileText(const std::filesystem::path& file);

} // namespace engine
