// The JSON reader and the picture sidecar and material readers on arbitrary bytes: they
// either read or throw their own error, and a string read back through jsonQuote is the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/Json.h"
#include "engine/platform/Resources.h"

namespace {
void checkQuoting(const engine::JsonValue& v) {
    if (v.isString() && engine::parseJson(engine::jsonQuote(v.asString())).asString() != v.asString()) std::abort();
    if (v.isArray()) {
        for (const auto& item : v.asArray()) checkQuoting(item);
    }
    if (v.isObject()) {
        for (const auto& member : v.asObject()) checkQuoting(member.value);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        checkQuoting(engine::parseJson(text));
    } catch (const engine::JsonError&) {
    }
    try {
        engine::parseSpriteMeta(text, "fuzz.json");
    } catch (const engine::ResourceError&) {
    }
    try {
        engine::parseMaterial(text, "fuzz.material.json");
    } catch (const engine::ResourceError&) {
    }
    return 0;
}
