/*
 * Turns resource paths into files under one root folder and reads them as text, sprite metadata or
 * materials. The path text is checked first, then each candidate must be a regular file whose real
 * location lies under the real root. Both JSON parsers use one strict field reader that throws
 * ResourceError; the loading methods catch it, log it and fall back to defaults or to nothing.
 * Nothing is cached, so a repeated call goes to the disk again.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Json.h"

namespace engine {
namespace {

// The arrays are static because the returned span only points at them. Their order is the search
// order of resolve, so moving an entry changes which file wins when several exist.
std::span<const std::string_view> extensionsOf(ResourceKind kind) {
    static constexpr std::array<std::string_view, 1> text{".txt"};
    static constexpr std::array<std::string_view, 2> picture{".png", ".jpg"};
    static constexpr std::array<std::string_view, 3> sound{".ogg", ".wav", ".mp3"};
    static constexpr std::array<std::string_view, 3> font{".ttf", ".otf", ".ttc"};
    static constexpr std::array<std::string_view, 1> material{".material.json"};
    switch (kind) {
    case ResourceKind::Text: return text;
    case ResourceKind::Picture: return picture;
    case ResourceKind::Sound: return sound;
    case ResourceKind::Font: return font;
    case ResourceKind::Material: return material;
    }
    return {};
}

// Compares whole path components: with root /data/res the file /data/res/a.png is under it, while
// /data/resources/a.png is not, though its text begins the same. Links must be resolved
// beforehand, since only names are compared.
bool isUnder(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty()) continue; // a trailing separator of the root
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}

// Holds one parsed JSON object and puts the source name before each complaint. It keeps only a
// view of that name, so the caller's string must outlive the reader.
class FieldReader {
public:
    FieldReader(std::string_view json, std::string_view sourceName) : source_(sourceName) {
        try {
            root_ = parseJson(json);
        } catch (const JsonError& e) {
            fail(e.what());
        }
        if (!root_.isObject()) fail("expected a JSON object");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw ResourceError(std::string(source_) + ": " + what);
    }

    // Refuses fields outside the list: a misspelt optional field would otherwise be ignored and
    // its default used unnoticed.
    void allowOnly(std::initializer_list<std::string_view> keys) const {
        for (const auto& member : root_.asObject()) {
            bool known = false;
            for (auto k : keys) known = known || member.key == k;
            if (!known) fail("unknown field \"" + member.key + "\"");
        }
    }

    const JsonValue* find(std::string_view key) const { return root_.find(key); }

    double number(std::string_view key, const JsonValue& v) const {
        if (!v.isNumber()) fail("\"" + std::string(key) + "\" must be a number");
        return v.asNumber();
    }

    // The key must be present: callers call find first, and only type and length are checked here.
    std::vector<double> numbers(std::string_view key, std::size_t count) const {
        const JsonValue* v = find(key);
        if (!v->isArray() || v->asArray().size() != count) {
            fail("\"" + std::string(key) + "\" must be an array of " + std::to_string(count) + " numbers");
        }
        std::vector<double> out;
        for (const auto& item : v->asArray()) out.push_back(number(key, item));
        return out;
    }

    std::string string(std::string_view key) const {
        const JsonValue* v = find(key);
        if (!v) fail("missing field \"" + std::string(key) + "\"");
        if (!v->isString()) fail("\"" + std::string(key) + "\" must be a string");
        return v->asString();
    }

private:
    std::string_view source_;
    JsonValue root_;
};

bool isHexColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (char c : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

std::optional<std::string> resourcePathProblem(std::string_view path) {
    if (path.empty()) return "the resource path is empty";
    if (path.find('\0') != std::string_view::npos) return "the resource path contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "the resource path contains a backslash";
    if (path.front() == '/') return "the resource path is absolute";
    // Walks the segments between slashes; npos is clamped to the length, so the last segment ends
    // with the text. "a/.." gives [0,1) "a" and then [2,4) "..", which is refused, while "a..b" is
    // one segment and passes.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return "the resource path contains a \"..\" segment";
        start = end + 1;
    }
    return std::nullopt;
}

SpriteMeta parseSpriteMeta(std::string_view json, std::string_view sourceName) {
    const FieldReader fields(json, sourceName);
    fields.allowOnly({"border", "pixelsPerUnit", "grid"});
    SpriteMeta meta;
    if (fields.find("border")) {
        const auto b = fields.numbers("border", 4);
        for (double side : b) {
            if (side < 0) fields.fail("\"border\" values must not be negative");
        }
        meta.border = SpriteMeta::Border{static_cast<float>(b[0]), static_cast<float>(b[1]),
                                         static_cast<float>(b[2]), static_cast<float>(b[3])};
    }
    if (const JsonValue* ppu = fields.find("pixelsPerUnit")) {
        const double v = fields.number("pixelsPerUnit", *ppu);
        if (!(v > 0)) fields.fail("\"pixelsPerUnit\" must be greater than 0");
        meta.pixelsPerUnit = static_cast<float>(v);
    }
    if (fields.find("grid")) {
        const auto g = fields.numbers("grid", 3);
        for (double n : g) {
            // floor leaves only whole numbers unchanged, so 2.5 fails against 2. The test comes
            // before the casts below, which would drop the fraction unnoticed.
            if (n < 1 || n > 100000 || std::floor(n) != n) {
                fields.fail("\"grid\" values must be whole numbers from 1 up");
            }
        }
        const SpriteMeta::Grid grid{static_cast<int>(g[0]), static_cast<int>(g[1]), static_cast<int>(g[2])};
        if (grid.count > grid.columns * grid.rows) fields.fail("\"grid\" count exceeds columns * rows");
        meta.grid = grid;
    }
    return meta;
}

Material parseMaterial(std::string_view json, std::string_view sourceName) {
    const FieldReader fields(json, sourceName);
    fields.allowOnly({"effect", "color", "amount"});
    Material material;
    const std::string effect = fields.string("effect");
    if (effect == "grayscale") material.effect = MaterialEffect::Grayscale;
    else if (effect == "flash") material.effect = MaterialEffect::Flash;
    else if (effect == "tint") material.effect = MaterialEffect::Tint;
    else fields.fail("unknown effect \"" + effect + "\" (grayscale, flash or tint)");
    // Flash and tint require a colour. For grayscale the field is allowed but not read, so
    // material.color keeps its default.
    if (material.effect != MaterialEffect::Grayscale) {
        const std::string colour = fields.string("color");
        if (!isHexColour(colour)) fields.fail("\"color\" must be \"#rrggbb\" or \"#rrggbbaa\"");
        material.color = Color::fromHex(colour.c_str());
    }
    if (const JsonValue* amount = fields.find("amount")) {
        const double v = fields.number("amount", *amount);
        if (v < 0 || v > 1) fields.fail("\"amount\" must be between 0 and 1");
        material.amount = static_cast<float>(v);
    }
    return material;
}

// Binary mode keeps the bytes as they are. An empty file yields an empty string, not nullopt:
// inserting nothing sets the fail bit of the output stream, and only the input stream is tested.
std::optional<std::string> readFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    // weakly_canonical also accepts a root whose last parts do not exist. The result is worked out
    // once, so a link in the root that is changed later is not taken into account.
    canonicalRoot_ = std::filesystem::weakly_canonical(root_, ec);
    if (ec) canonicalRoot_ = root_.lexically_normal();
}

// Expects a path that resourcePathProblem has accepted. The extension is appended as text, so
// "a.b" with ".png" gives "a.b.png".
std::optional<std::filesystem::path> Resources::checkedFile(std::string_view path, std::string_view extension) const {
    std::filesystem::path file = root_ / (std::string(path) + std::string(extension));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // is_regular_file follows links, so the real location is worked out separately and compared
    // with the real root. The path returned is still the one through root_.
    const auto real = std::filesystem::canonical(file, ec);
    if (ec || !isUnder(real, canonicalRoot_)) {
        logError("resource \"" + std::string(path) + "\" refused: its file leaves the resources root through a link");
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> Resources::resolve(ResourceKind kind, std::string_view path) const {
    if (auto problem = resourcePathProblem(path)) {
        logError("resource \"" + std::string(path.substr(0, path.find('\0'))) + "\" refused: " + *problem);
        return std::nullopt;
    }
    // The first extension with an acceptable file wins: with both a.png and a.jpg present, "a"
    // gives a.png. A candidate refused for its link does not stop the search.
    for (std::string_view extension : extensionsOf(kind)) {
        if (auto file = checkedFile(path, extension)) return file;
    }
    return std::nullopt;
}

bool Resources::exists(ResourceKind kind, std::string_view path) const { return resolve(kind, path).has_value(); }

std::optional<std::string> Resources::loadText(std::string_view path) const {
    const auto file = resolve(ResourceKind::Text, path);
    if (!file) return std::nullopt;
    auto text = readFileText(*file);
    if (!text) logError("resource \"" + std::string(path) + "\" cannot be read: " + file->string());
    return text;
}

SpriteMeta Resources::spriteMeta(std::string_view picturePath) const {
    if (resourcePathProblem(picturePath)) return {};
    // checkedFile does not look at the path text, so that was tested above. "ui/button" reads the
    // sidecar "ui/button.json".
    const auto file = checkedFile(picturePath, ".json");
    if (!file) return {};
    const auto text = readFileText(*file);
    if (!text) {
        logError("sprite metadata cannot be read: " + file->string());
        return {};
    }
    // A broken sidecar gives defaults throughout: the exception drops the half-filled object, so
    // valid fields before the faulty one are lost too.
    try {
        return parseSpriteMeta(*text, file->string());
    } catch (const ResourceError& e) {
        logError(e.what());
        return {};
    }
}

std::optional<Material> Resources::material(std::string_view path) const {
    const auto file = resolve(ResourceKind::Material, path);
    if (!file) return std::nullopt;
    const auto text = readFileText(*file);
    if (!text) {
        logError("material cannot be read: " + file->string());
        return std::nullopt;
    }
    try {
        return parseMaterial(*text, file->string());
    } catch (const ResourceError& e) {
        logError(e.what());
        return std::nullopt;
    }
}

} // namespace engine
