#pragma once
// The nine fields of the status line and how they share one line. Fields are joined by
// "#$"; a field that holds "#$" itself, or a backslash, is escaped ("#\$", "\\") so that the
// endpoint splits every line back into the fields the device sent.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talune::status {

enum class Field : std::size_t {
    Platform, DeviceId, Timezone, Progress, Version, System, Language, IsNew, DeviceLanguage
};
inline constexpr std::size_t kFieldCount = 9;
using Fields = std::array<std::string, kFieldCount>;

inline constexpr std::array<std::string_view, kFieldCount> kFieldNames{
    "platform", "device", "time zone", "progress", "version", "system", "language", "new", "device language"};

class FieldsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

std::string joinFields(const Fields& fields);

// Throws FieldsError when the line does not hold exactly nine well-escaped fields.
Fields splitFields(std::string_view line);

} // namespace talune::status
