/*
 * Reads picture files into 32-bit surfaces of one pixel layout, no larger than the caller asks
 * for. The size in a PNG or JPEG header is checked before decoding; then a JPEG can be decoded at
 * a reduced scale, while other kinds are decoded whole by SDL_image. What is still not at the
 * target size is resampled to it. Decoding for drawing adds the mirroring and the opacity test.
 * File-level functions report failure by PictureError, the surface-level ones by null or an error
 * text.
 */
#include "engine/render/PictureFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace engine::render {
namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first: 0x01 0x2C with a count of 2 gives 1 * 256 + 44 = 300. The caller
// must have checked that `count` bytes are there.
int bigEndian(const unsigned char* p, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | p[i];
    return value;
}

std::string named(const std::filesystem::path& file) { return "picture " + file.string() + ": "; }

Bytes readAll(const std::filesystem::path& file) {
    // Opened at its end, so that tellg() gives the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw PictureError(named(file) + "cannot be read");
    Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw PictureError(named(file) + "cannot be read");
    return bytes;
}

bool isPng(const Bytes& b) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= signature.size() && std::equal(signature.begin(), signature.end(), b.begin());
}

bool isJpeg(const Bytes& b) { return b.size() >= 2 && b[0] == 0xff && b[1] == 0xd8; }

// The image header chunk comes first in a PNG: length, "IHDR", width, height.
PixelSize pngSize(const Bytes& b, const std::filesystem::path& file) {
    // Eight signature bytes, four of chunk length and four of chunk type come first; the width is
    // at 16 and the height at 20, so 24 bytes are enough.
    if (b.size() < 24 || std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        throw PictureError(named(file) + "the PNG header is cut short");
    // Sides beyond 2^31 read as negative here and are refused with the other large ones.
    return {bigEndian(&b[16], 4), bigEndian(&b[20], 4)};
}

// A JPEG's size is in its start-of-frame segment, after any number of other segments.
PixelSize jpegSize(const Bytes& b, const std::filesystem::path& file) {
    // Skips the two-byte start-of-image marker; from here `at` stands on the 0xff that begins a
    // segment.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) break;
        const unsigned char marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(bigEndian(&b[at + 2], 2));
        // 0xc0 to 0xcf are start-of-frame markers except for three: 0xc4 holds Huffman tables,
        // 0xc8 is reserved and 0xcc holds arithmetic coding conditions.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > b.size()) break;
            // After the marker come two bytes of length and one of precision, then the height at 5
            // and the width at 7: the height is stored first.
            return {bigEndian(&b[at + 7], 2), bigEndian(&b[at + 5], 2)};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        if (length < 2) break;
        at += 2 + length;
    }
    throw PictureError(named(file) + "the JPEG header holds no frame size");
}

std::optional<PixelSize> sizeOf(const Bytes& b, const std::filesystem::path& file) {
    if (isPng(b)) return pngSize(b, file);
    if (isJpeg(b)) return jpegSize(b, file);
    return std::nullopt;
}

void checkSize(PixelSize size, const std::filesystem::path& file) {
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxPictureSide || size.height > kMaxPictureSide)
        throw PictureError(named(file) + "its header claims " + std::to_string(size.width) + " x " +
                           std::to_string(size.height) + " pixels; at most " + std::to_string(kMaxPictureSide) +
                           " on a side are read");
}

SDL_Surface* pixelSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat); }

// The manager must stay the first member: failJpeg() gets only a pointer to it and casts that back
// to the whole struct.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error handler never returns, so this one jumps back to the setjmp in
// decodeJpegScaled() once the message is saved.
[[noreturn]] void failJpeg(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

// Decodes at `eighths` / 8 of the file's size straight into the pictures' pixel layout. Only plain C data lives
// in this frame: the decoder's errors return here by a long jump.
SDL_Surface* decodeJpegScaled(const Bytes& bytes, unsigned eighths, std::string& error) {
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = failJpeg;
    // Volatile because it changes between setjmp and a possible long jump; an ordinary local would
    // then have an indeterminate value and could not be freed reliably.
    SDL_Surface* volatile surface = nullptr;
    // Must come before the first decoder call that can fail. It returns 0 when set and 1 when
    // failJpeg() jumps here.
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        error = failure.message;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which fills in the defaults, and starting, which works out
    // the output size from it.
    info.scale_num = eighths;
    info.scale_denom = 8;
    // ARGB8888 is a 32-bit word: B, G, R, A in memory on a little-endian machine.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    surface = pixelSurface(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (!surface) {
        jpeg_destroy_decompress(&info);
        error = SDL_GetError();
        return nullptr;
    }
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    while (info.output_scanline < info.output_height) {
        // The decoder advances output_scanline as it delivers rows, so it serves as both row index
        // and loop counter. Rows are pitch bytes apart, which may be more than the width needs.
        JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

// The fewest eighths of the file's size that still cover `fit` in both directions.
unsigned eighthsCovering(PixelSize native, PixelSize fit) {
    for (unsigned m = 1; m < 8; ++m) {
        // Rounds up, as the decoder does. For 1000 x 800 to cover 300 x 200, m = 2 gives a width
        // of 250, too small; m = 3 gives 375 x 300, so the answer is 3.
        const auto scaled = [m](int side) { return (static_cast<long>(side) * static_cast<long>(m) + 7) / 8; };
        if (scaled(native.width) >= fit.width && scaled(native.height) >= fit.height) return m;
    }
    return 8;
}

SDL_Surface* decodeWhole(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw PictureError(named(file) + "cannot be decoded: " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, kPictureFormat, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw PictureError(named(file) + "cannot be converted: " + SDL_GetError());
    return rgba;
}

} // namespace

std::optional<PixelSize> pictureFileSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PictureError(named(file) + "cannot be read");
    // A JPEG may carry its metadata before the frame size: read on until it is found.
    Bytes head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer makes the read fail, but gcount() still tells how many bytes
    // arrived.
    head.resize(static_cast<std::size_t>(in.gcount()));
    // A JPEG that leaves the buffer partly empty is already complete, so only one that fills it is
    // read again.
    if (isJpeg(head) && head.size() == 64 * 1024) head = readAll(file);
    return sizeOf(head, file);
}

SDL_Surface* decodePicture(const std::filesystem::path& file, std::optional<PixelSize> fit) {
    const Bytes bytes = readAll(file);
    const std::optional<PixelSize> native = sizeOf(bytes, file);
    if (native) checkSize(*native, file);
    // One direction being smaller is enough.
    const bool smaller = native && fit && (fit->width < native->width || fit->height < native->height);
    if (!smaller) {
        SDL_Surface* whole = decodeWhole(file);
        if (!native) checkSize({whole->w, whole->h}, file);
        return whole;
    }
    // Each side is limited on its own, without keeping proportions: 400 x 300 with a fit of 200 x
    // 600 becomes 200 x 300. A fit of zero or less becomes 1.
    const PixelSize target{std::clamp(fit->width, 1, native->width), std::clamp(fit->height, 1, native->height)};
    SDL_Surface* decoded = nullptr;
    if (isJpeg(bytes)) {
        std::string error;
        decoded = decodeJpegScaled(bytes, eighthsCovering(*native, target), error);
        if (!decoded) throw PictureError(named(file) + "cannot be decoded: " + error);
    } else {
        decoded = decodeWhole(file);
    }
    // An eighth of a JPEG's size can land exactly on the target, and then nothing is resampled.
    if (decoded->w == target.width && decoded->h == target.height) return decoded;
    SDL_Surface* out = resampled(decoded, target);
    SDL_FreeSurface(decoded);
    if (!out) throw PictureError(named(file) + "cannot be scaled: " + SDL_GetError());
    return out;
}

DrawingPixels decodeForDrawing(const std::filesystem::path& file, std::optional<PixelSize> fit, bool mirrored) {
    SDL_Surface* surface = decodePicture(file, fit);
    // Mirroring after the scaling leaves fewer pixels to move.
    if (mirrored) mirrorLeftRight(surface);
    return {surface, everyPixelOpaque(surface)};
}

bool everyPixelOpaque(const SDL_Surface* pixels) {
    // Other depths are reported as not opaque without being examined.
    if (pixels->format->BytesPerPixel != 4) return false;
    const Uint32 alpha = pixels->format->Amask;
    // A format without an alpha channel cannot hold a clear pixel.
    if (alpha == 0) return true;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}

void mirrorLeftRight(SDL_Surface* pixels) {
    if (pixels->format->BytesPerPixel != 4) return;
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        // Whole 32-bit pixels are swapped, so the channel order within each stays as it was.
        std::reverse(row, row + pixels->w);
    }
}

SDL_Surface* resampled(SDL_Surface* rgba, PixelSize size) {
    SDL_Surface* from = rgba;
    SDL_Surface* halved = nullptr;
    // Halves only while both sides stay at or above the target: 1000 x 800 for 200 x 150 goes to
    // 500 x 400, then 250 x 200, and the last stretch does the rest. Both target sides should be
    // at least 1, which decodePicture() ensures.
    while (from->w >= 2 * size.width && from->h >= 2 * size.height) {
        SDL_Surface* half = pixelSurface(from->w / 2, from->h / 2);
        if (!half || SDL_SoftStretchLinear(from, nullptr, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            if (halved) SDL_FreeSurface(halved);
            return nullptr;
        }
        if (halved) SDL_FreeSurface(halved);
        // `halved` is the copy owned here, while `rgba` stays the caller's and is never freed.
        from = halved = half;
    }
    SDL_Surface* out = pixelSurface(size.width, size.height);
    if (out && SDL_SoftStretchLinear(from, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (halved) SDL_FreeSurface(halved);
    return out;
}

} // namespace engine::render
