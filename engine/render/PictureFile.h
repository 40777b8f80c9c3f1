#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL2/SDL_pixels.h>

struct SDL_Surface;

namespace engine::render {

// Pixels of a side beyond which a picture file is refused before anything is decoded: a
// broken or hostile header cannot make the game allocate gigabytes.
constexpr int kMaxPictureSide = 8192;

// The layout of decoded pixels: the software renderer's own, so that its textures are
// copied and blended without converting each pixel.
constexpr SDL_PixelFormatEnum kPictureFormat = SDL_PIXELFORMAT_ARGB8888;

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The size a PNG or JPEG file says it has, read from its first bytes alone; nothing when
// the file is of another kind (which the full decoder may still read).
// Throws PictureError when the file cannot be read or its header is cut short.
std::optional<PixelSize> pictureFileSize(const std::filesystem::path& file);

// The picture in the file as kPictureFormat pixels (8 bits a channel, alpha included), at most `fit` in each direction:
// scaled down to exactly that size where the file is larger, never scaled up. A JPEG is
// decoded at the nearest eighth of its size at or above `fit` and only that is resampled,
// so a picture shown at half its size costs about a quarter of its full decode. Without
// `fit`, the file's own size. The caller frees the surface.
// Throws PictureError naming the file and the cause, a size beyond kMaxPictureSide
// included (checked from the header, before any pixels are decoded).
SDL_Surface* decodePicture(const std::filesystem::path& file, std::optional<PixelSize> fit = std::nullopt);

// Pixels decoded for drawing: mirrored left to right for a picture drawn so, and whether
// every pixel is opaque (worked out where they are decoded: off the main thread when they
// are decoded ahead). Throws as decodePicture does.
struct DrawingPixels {
    SDL_Surface* surface = nullptr;  // the caller's
    bool opaque = false;
};
DrawingPixels decodeForDrawing(const std::filesystem::path& file, std::optional<PixelSize> fit, bool mirrored);

// Whether every pixel is opaque; only 32-bit pixels are looked at (the store's always are).
bool everyPixelOpaque(const SDL_Surface* pixels);
// Mirrors the rows of 32-bit pixels in place, left to right.
void mirrorLeftRight(SDL_Surface* pixels);

// The kPictureFormat surface resampled to width x height (bilinear, halving first where it shrinks
// by more than half, so that no pixel of the picture is skipped); null on failure.
SDL_Surface* resampled(SDL_Surface* rgba, PixelSize size);

} // namespace engine::render
