#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A small JSON reader for the engine's own files (picture sidecars, materials, remote
// configuration answers). It accepts exactly RFC 8259 JSON; anything else is an error that
// names the line and column, so a broken file can be found and fixed.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue;

struct JsonMember;
using JsonArray = std::vector<JsonValue>;
// Members keep the order of the file; keys are unique (a repeated key is a parse error).
using JsonObject = std::vector<JsonMember>;

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // All out of line: the variant may only be built where JsonMember below is complete.
    JsonValue(); // null
    explicit JsonValue(bool b);
    explicit JsonValue(double n);
    explicit JsonValue(std::string s);
    explicit JsonValue(JsonArray a);
    explicit JsonValue(JsonObject o);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Typed access; asking for the wrong type throws a JsonError naming both types.
    bool asBool() const;
    double asNumber() const;
    const std::string& asString() const;
    const JsonArray& asArray() const;
    const JsonObject& asObject() const;

    // The member of an object by key, or nullptr when absent (or when this is no object).
    const JsonValue* find(std::string_view key) const;

private:
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> data_;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

const char* jsonTypeName(JsonValue::Type type);

// Parses one JSON document (surrounding white space allowed). Throws JsonError.
JsonValue parseJson(std::string_view text);

// The text as a JSON string literal, quotes included, for files the engine writes.
std::string jsonQuote(std::string_view text);

} // namespace engine
