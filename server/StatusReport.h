#pragma once
// One device's status as the endpoint reads it from a web query.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talune::server {

// The game upper-cases the whole line before scrambling it, so every Latin letter here is
// upper case; the device identifier is kept only until it is hashed.
struct StatusReport {
    std::string platform;
    std::string deviceId;
    std::string timezone;
    std::int32_t progress = 0;
    std::string version;
    std::string system;
    std::string language;
    bool isNew = false;
    std::string deviceLanguage;
};

// Longer queries are refused before any decoding: a real status line is a few hundred bytes.
inline constexpr std::size_t kMaxQueryBytes = 4096;

class QueryError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The percent-decoded query, %XX only ("+" stays "+": the game never writes a space).
std::string percentDecoded(std::string_view query);

// Decodes the raw query string of one web query: percent escapes, the scramble with its end
// code and length, the nine fields and their forms. Throws QueryError saying what is wrong.
StatusReport decodeStatusQuery(std::string_view rawQuery);

} // namespace talune::server
