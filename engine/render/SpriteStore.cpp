/*
 * Keeps an entry for a picture path, with separate entries for recoloured and mirrored versions,
 * and puts off decoding until pixels are needed where the file tells its size. Asking for a
 * picture records how large it must be decoded; pixels() then hands out the surface, and prepare()
 * can start that decode earlier on the loader's threads. When a larger size is asked for, smaller
 * pixels are freed and the version rises. Held surfaces are listed in recent_ by last use and
 * freed from the old end once their bytes pass the budget.
 */
#include "engine/render/SpriteStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/world/MadeTexture.h"

namespace engine::render {
namespace {
// Clamped first, because a value outside 0 to 1 would wrap in a byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

// Frames count along the rows from the top left. In a 400 x 200 picture with 4 columns, 2 rows and
// a count of 6, frame 5 is column 1, row 1: a 100 x 100 source centred on (150, 150). Frame 9 is
// clamped to 5 and shows the same.
ui::SpriteShape SpritePicture::shape(int frame) const {
    ui::SpriteShape out;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    out.source = {{w / 2, h / 2}, {w, h}};
    out.pixelsPerUnit = meta.pixelsPerUnit;
    if (meta.border) out.border = ui::SpriteShape::Border{meta.border->left, meta.border->bottom, meta.border->right, meta.border->top};
    if (meta.grid && meta.grid->columns > 0 && meta.grid->rows > 0) {
        const SpriteMeta::Grid& g = *meta.grid;
        // A count below one is treated as one frame, so the clamp's upper bound never falls under
        // its lower one.
        const int last = std::max(1, std::min(g.count, g.columns * g.rows)) - 1;
        const int i = std::clamp(frame, 0, last);
        const float cw = w / static_cast<float>(g.columns), ch = h / static_cast<float>(g.rows);
        const float col = static_cast<float>(i % g.columns), row = static_cast<float>(i / g.columns);
        out.source = {{cw * col + cw / 2, ch * row + ch / 2}, {cw, ch}};
    }
    return out;
}

// The entry owns its surface through hold() and letGo(), which keep the surface, recent_ and
// pixelBytes_ in step; `age` may be used only while there is a surface.
struct SpriteStore::Entry : SpritePicture {
    std::string path;
    std::filesystem::path file;  // empty for made textures and material variants
    Entry* plain = nullptr;      // a variant's picture, whose pixels its material works on
    const Material* materialOfVariant = nullptr;
    std::optional<PixelSize> asked;  // the largest box it was asked to fit
    bool natural = false;            // asked for at its file's size
    bool keep = false;               // copied from again and again: not let go for a texture
    bool pinned = false;             // made in code: never let go
    bool broken = false;             // its pixels cannot be decoded: logged once
    std::optional<PictureLoader::Ticket> ticket;  // a decode ahead under way
    // The size the ticket was requested with, empty for the file's own size; compared with fitOf()
    // before the result is used.
    std::optional<PixelSize> ticketFit;
    std::list<Entry*>::iterator age;  // in recent_ while the pixels are held
};

SpriteStore& SpriteStore::shared() {
    static SpriteStore store;
    return store;
}

SpriteStore::~SpriteStore() { reset(); }

// The loader goes first, so no decode outlives the entries. Surfaces are freed through recent_,
// which points into the maps and so must be emptied before them. Pictures handed out earlier
// dangle afterwards.
void SpriteStore::reset() {
    loader_.dropAll();
    for (Entry* held : recent_) SDL_FreeSurface(held->surface);
    recent_.clear();
    pixelBytes_ = 0;
    pictures_.clear();
    variants_.clear();
    mirrored_.clear();
    materials_.clear();
}

// Null means the picture cannot be had; entry() stores that too, so a failure is logged once and
// not tried again until reset().
std::unique_ptr<SpriteStore::Entry> SpriteStore::load(const std::string& path) {
    auto entry = std::make_unique<Entry>();
    entry->path = path;
    // Made textures are looked up first, so one hides a file of the same path.
    if (const auto made = world::madeTexture(path)) {
        SDL_Surface* surface = filled(*made);
        if (!surface) return nullptr;
        entry->width = made->width, entry->height = made->height;
        // With no file to decode from, these pixels could not be brought back: pinned keeps them
        // from being freed, and natural makes ask() leave them alone.
        entry->natural = entry->pinned = true;
        hold(*entry, surface, everyPixelOpaque(surface));
        return entry;
    }
    const Resources& resources = assetResources();
    const auto file = resources.resolve(ResourceKind::Picture, path);
    if (!file) {
        logError("no picture \"" + path + "\"");
        return nullptr;
    }
    entry->file = *file;
    entry->meta = resources.spriteMeta(path);
    try {
        // When the size is known, the entry goes back without pixels; the limits are checked here,
        // before anything is decoded at that size.
        if (const auto size = pictureFileSize(*file)) {
            if (size->width <= 0 || size->height <= 0 || size->width > kMaxPictureSide || size->height > kMaxPictureSide)
                throw PictureError("picture \"" + path + "\": its header claims " + std::to_string(size->width) + " x " +
                                   std::to_string(size->height) + " pixels; at most " +
                                   std::to_string(kMaxPictureSide) + " on a side are read");
            entry->width = size->width, entry->height = size->height;
            return entry;
        }
        // A kind of file whose size only its decoder knows.
        SDL_Surface* whole = decodePicture(*file);
        entry->width = whole->w, entry->height = whole->h;
        // The pixels are already at the file's size, so no later request can make them out of
        // date.
        entry->natural = true;
        hold(*entry, whole, everyPixelOpaque(whole));
        return entry;
    } catch (const PictureError& e) {
        logError(e.what());
        return nullptr;
    }
}

SDL_Surface* SpriteStore::filled(const world::MadeTexture& made) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, made.width, made.height, 32, kPictureFormat);
    if (!surface) {
        logError(std::string("a made texture cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    const Color c = made.color;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)));
    return surface;
}

SpriteStore::Entry* SpriteStore::entry(const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.emplace(path, load(path)).first;
    return it->second.get();
}

// Gives the plain entry itself when no material is named, and null when the picture or the
// material is missing. A new variant has measures but no pixels: pixels() makes them from the
// plain picture's.
SpriteStore::Entry* SpriteStore::variant(const std::string& path, const std::string& materialPath) {
    Entry* plain = entry(path);
    if (!plain || materialPath.empty()) return plain;
    auto& ofPicture = variants_[path];
    auto it = ofPicture.find(materialPath);
    if (it == ofPicture.end()) {
        std::unique_ptr<Entry> made;
        if (const Material* m = material(materialPath)) {
            made = std::make_unique<Entry>();
            made->path = path;
            made->width = plain->width, made->height = plain->height;
            made->meta = plain->meta;
            made->plain = plain;
            made->materialOfVariant = m;
        }
        it = ofPicture.emplace(materialPath, std::move(made)).first;
    }
    return it->second.get();
}

// A mirrored picture has its own asked size, ticket and pixels, apart from the plain one. Where
// mirroring is ruled out, null is stored, and drawnEntry() falls back to the plain entry.
SpriteStore::Entry* SpriteStore::mirroredEntry(const std::string& path) {
    auto it = mirrored_.find(path);
    if (it != mirrored_.end()) return it->second.get();
    std::unique_ptr<Entry> made;
    // A sheet's frames and a sliced picture's parts are cut by rects that mirroring would move.
    if (const Entry* plain = entry(path); plain && !plain->file.empty() && !plain->meta.grid && !plain->meta.border) {
        made = std::make_unique<Entry>();
        made->path = path;
        made->file = plain->file;
        made->meta = plain->meta;
        made->width = plain->width, made->height = plain->height;
        made->mirrored = true;
    }
    return mirrored_.emplace(path, std::move(made)).first->second.get();
}

// A material wins over mirroring: a variant's pixels are not mirrored, and the caller must go by
// the returned picture's `mirrored`, not by what it asked for.
SpriteStore::Entry* SpriteStore::drawnEntry(const std::string& path, const std::string& materialPath, DrawnBox drawn) {
    Entry* e = !materialPath.empty() ? variant(path, materialPath) : drawn.mirrored ? mirroredEntry(path) : nullptr;
    return e ? e : entry(path);
}

// Asks for the file's full size, which lasts: from then on smaller boxes no longer reduce the
// decode.
const SpritePicture* SpriteStore::picture(const std::string& path) {
    Entry* e = entry(path);
    if (e) ask(*e, std::nullopt);
    return e;
}

const SpritePicture* SpriteStore::picture(const std::string& path, const std::string& materialPath) {
    if (materialPath.empty()) return picture(path);
    const SpritePicture* found = pictureWithMaterial(path, materialPath);
    return found ? found : picture(path);
}

const SpritePicture* SpriteStore::picture(const std::string& path, const std::string& materialPath, DrawnBox drawn) {
    Entry* e = drawnEntry(path, materialPath, drawn);
    if (e) ask(*e, drawn);
    return e;
}

// Null when the material is missing, so the caller chooses the fallback; picture() falls back to
// the plain picture.
const SpritePicture* SpriteStore::pictureWithMaterial(const std::string& path, const std::string& materialPath) {
    Entry* e = variant(path, materialPath);
    if (e) ask(*e, std::nullopt);
    return e;
}

// Raises the size to decode at, never lowers it. For a variant the size belongs to the plain
// picture, whose pixels the material works on.
void SpriteStore::ask(Entry& e, std::optional<DrawnBox> drawn) {
    Entry& decoded = e.plain ? *e.plain : e;
    if (decoded.natural) return;
    if (!drawn) {
        decoded.natural = true;
    } else {
        // With the aspect kept, an 800 x 400 picture in a 200 x 200 box has the scale min(0.25,
        // 0.5), so it is decoded at 200 x 100.
        PixelSize fit = drawn->box;
        if (drawn->keepAspect && decoded.width > 0 && decoded.height > 0) {
            const double scale = std::min(static_cast<double>(fit.width) / decoded.width,
                                          static_cast<double>(fit.height) / decoded.height);
            fit = {static_cast<int>(std::ceil(decoded.width * scale)), static_cast<int>(std::ceil(decoded.height * scale))};
        }
        // A box larger than the file asks for no more than the file's pixels.
        fit = {std::clamp(fit.width, 1, decoded.width), std::clamp(fit.height, 1, decoded.height)};
        if (!decoded.asked) {
            decoded.asked = fit;
            return;
        }
        const PixelSize was = *decoded.asked;
        if (fit.width <= was.width && fit.height <= was.height) return;
        // Growing by at least half at a time: a picture that grows frame by frame is not
        // decoded anew every frame.
        decoded.asked = PixelSize{std::min(decoded.width, std::max(fit.width, was.width * 3 / 2)),
                                  std::min(decoded.height, std::max(fit.height, was.height * 3 / 2))};
    }
    // Pixels decoded smaller than now asked for are out of date, and so is what was made
    // from them: the variants' pixels and every texture.
    if (decoded.ticket) {
        loader_.drop(*decoded.ticket);
        decoded.ticket.reset();
    }
    // The version rises even when no pixels are held, as texturised() may have freed them while a
    // texture made from them is still in use.
    auto stale = [&](Entry& of) {
        if (of.surface) letGo(of);
        ++of.version;
    };
    stale(decoded);
    if (auto it = variants_.find(decoded.path); it != variants_.end())
        for (auto& [material, v] : it->second)
            if (v) stale(*v);
}

// Empty stands for the file's own size, both when that was asked for and when no box was given
// yet.
std::optional<PixelSize> SpriteStore::fitOf(const Entry& e) const {
    if (e.natural || !e.asked) return std::nullopt;
    return e.asked;
}

// Starts a decode without waiting for it. ask() has to run before the request, so that the job
// gets the size now wanted; pixels already held, a decode under way, a broken picture or a made
// one need no job.
void SpriteStore::prepare(const std::string& path, const std::string& materialPath, DrawnBox drawn) {
    handOverFinished();
    Entry* e = drawnEntry(path, materialPath, drawn);
    if (!e) return;
    ask(*e, drawn);
    Entry& decoded = e->plain ? *e->plain : *e;
    if (decoded.surface || decoded.ticket || decoded.broken || decoded.file.empty()) return;
    decoded.ticketFit = fitOf(decoded);
    decoded.ticket = loader_.request(decoded.file, decoded.ticketFit, decoded.mirrored);
}

// Variants are not searched, since prepare() puts the ticket on the plain entry. A failed decode
// just clears its ticket here; if pixels() is called later, decodeNow() tries again and logs the
// cause.
void SpriteStore::handOverFinished() {
    for (auto* decoded : {&pictures_, &mirrored_})
        for (auto& [path, e] : *decoded) {
            if (!e || !e->ticket || !loader_.done(*e->ticket)) continue;
            PictureLoader::Result result = loader_.take(*e->ticket);
            e->ticket.reset();
            if (result.surface) hold(*e, result.surface, result.opaque);
        }
}

// Tries the held surface, then the plain picture's pixels for a variant, then a decode under way,
// which it waits for, and last a decode on the spot. The surface stays the store's and may be
// freed by a later call, so callers must not keep the pointer. Null when the pixels cannot be had.
SDL_Surface* SpriteStore::pixels(const SpritePicture& picture, bool keep) {
    // Every picture the store hands out is one of its entries.
    Entry& e = static_cast<Entry&>(const_cast<SpritePicture&>(picture));
    if (keep) e.keep = true;
    if (e.surface) {
        touch(e);
        return e.surface;
    }
    if (e.broken) return nullptr;
    if (e.plain) {
        SDL_Surface* plain = pixels(*e.plain);
        SDL_Surface* copy = plain ? SDL_DuplicateSurface(plain) : nullptr;
        if (!copy) return nullptr;
        applyMaterial(copy, *e.materialOfVariant);
        hold(e, copy, e.plain->opaque);  // a material leaves alpha as it is
        return copy;
    }
    if (e.ticket) {
        PictureLoader::Result result = loader_.take(*e.ticket);
        e.ticket.reset();
        // A result decoded for another size than now wanted is freed and the picture decoded anew.
        if (result.surface && e.ticketFit == fitOf(e)) {
            hold(e, result.surface, result.opaque);
            return result.surface;
        }
        if (result.surface) SDL_FreeSurface(result.surface);
    }
    return decodeNow(e);
}

// Tells whether pixels() can answer without decoding or waiting. A variant counts as ready when
// its plain picture is, though the copy and recolouring may still be to do.
bool SpriteStore::pixelsAtHand(const SpritePicture& picture) const {
    const auto& e = static_cast<const Entry&>(picture);
    if (e.surface) return true;
    if (e.plain) return pixelsAtHand(*e.plain);
    return e.ticket && e.ticketFit == fitOf(e) && loader_.done(*e.ticket);
}

// Runs on the calling thread. A failure marks the entry broken, which stops both pixels() and
// prepare() from trying it again.
SDL_Surface* SpriteStore::decodeNow(Entry& e) {
    try {
        const DrawingPixels decoded = decodeForDrawing(e.file, fitOf(e), e.mirrored);
        hold(e, decoded.surface, decoded.opaque);
        return decoded.surface;
    } catch (const PictureError& error) {
        logError(error.what());
        e.broken = true;
        return nullptr;
    }
}

// Frees the surface but leaves the version alone, because the picture has not changed and textures
// made from it stay current. Needed again, the pixels are decoded or recoloured anew.
void SpriteStore::texturised(const SpritePicture& picture) {
    Entry& e = static_cast<Entry&>(const_cast<SpritePicture&>(picture));
    if (e.surface && !e.keep && !e.pinned) letGo(e);
}

// Takes ownership of the surface. The entry must hold none yet, or the old one would leak and stay
// counted. The new entry is spared by the eviction, so a picture larger than the whole budget can
// still be used.
void SpriteStore::hold(Entry& e, SDL_Surface* surface, bool opaque) {
    e.surface = surface;
    e.opaque = opaque;
    pixelBytes_ += static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    recent_.push_front(&e);
    e.age = recent_.begin();
    evictBeyondBudget(e);
}

void SpriteStore::letGo(Entry& e) {
    // Counted off before the surface is freed, with the same pitch times height that hold() added.
    pixelBytes_ -= static_cast<std::size_t>(e.surface->pitch) * static_cast<std::size_t>(e.surface->h);
    SDL_FreeSurface(e.surface);
    e.surface = nullptr;
    recent_.erase(e.age);
}

void SpriteStore::touch(Entry& e) { recent_.splice(recent_.begin(), recent_, e.age); }

// Walks from the least recently used entry towards the newest. With a budget of 100 and 40, 50 and
// 30 held, oldest first, freeing the 40 is enough; were it pinned, the 50 would go instead. The
// total may stay over budget when just spared entries are left.
void SpriteStore::evictBeyondBudget(const Entry& keep) {
    auto it = recent_.end();
    while (pixelBytes_ > budget_ && it != recent_.begin()) {
        Entry* oldest = *std::prev(it);
        if (oldest == &keep || oldest->pinned) --it;
        else letGo(*oldest);  // erases the one before `it`, which stays valid
    }
}

// A material that is not found is remembered as such, so it is looked up once.
const Material* SpriteStore::material(const std::string& path) {
    auto it = materials_.find(path);
    if (it == materials_.end()) it = materials_.emplace(path, assetResources().material(path)).first;
    return it->second ? &*it->second : nullptr;
}

// Alpha passes through unchanged for each effect, which lets a variant take over its plain
// picture's opaque flag. Flash replaces the colour outright; grey weighs the channels, so pure red
// becomes 0.299.
Color recoloured(Color c, const Material& material) {
    switch (material.effect) {
    case MaterialEffect::Grayscale: {
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return {grey, grey, grey, c.a};
    }
    case MaterialEffect::Flash:
        return {material.color.r, material.color.g, material.color.b, c.a};
    case MaterialEffect::Tint: {
        // 0 leaves the colour as it is and 1 replaces it: a red of 0.2 tinted towards 1 by 0.5
        // becomes 0.6.
        const float amount = std::clamp(material.amount, 0.0f, 1.0f);
        return {c.r + (material.color.r - c.r) * amount, c.g + (material.color.g - c.g) * amount,
                c.b + (material.color.b - c.b) * amount, c.a};
    }
    }
    return c;
}

// Works in place, so it must be given a copy, and one in kPictureFormat, as pixels are read as
// 32-bit words.
void applyMaterial(SDL_Surface* surface, const Material& material) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // kPictureFormat: alpha, red, green and blue from the word's top byte down.
            const Uint32 p = px[x];
            const auto channel = [p](int shift) { return static_cast<float>(p >> shift & 0xff) / 255.0f; };
            const Color out = recoloured({channel(16), channel(8), channel(0), 1}, material);
            // Alpha is taken from the old word, so the 1 passed above is not used.
            // Half-transparent red, 0x80FF0000, turns grey as 0x804C4C4C.
            px[x] = (p & 0xff000000u) | Uint32{toByte(out.r)} << 16 | Uint32{toByte(out.g)} << 8 | toByte(out.b);
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine::render
