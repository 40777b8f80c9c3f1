/*
 * Turns the nine status fields into one line and back. Joining escapes each field before placing
 * separators, and splitting cuts at the separators before undoing the escapes, so the two
 * directions must change together.
 */
#include "protocol/StatusFields.h"

#include "protocol/StatusScramble.h"

namespace talune::status {
namespace {
constexpr std::string_view kSeparator = scramble::kSeparator;

// A '$' is escaped only right after '#', so "a#$b" becomes "a#\$b" while "5$" stays as it is.
void appendEscaped(std::string& line, std::string_view field) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\') line.append("\\\\");
        else if (c == '$' && i > 0 && field[i - 1] == '#') line.append("\\$");
        else line.push_back(c);
    }
}

std::string unescaped(std::string_view field, std::size_t index) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out.push_back(field[i]);
            continue;
        }
        // Only the two escapes that joining writes are accepted; a backslash at the end of the
        // field or before another character throws. The index serves only to name the field in the
        // message.
        if (i + 1 == field.size() || (field[i + 1] != '\\' && field[i + 1] != '$'))
            throw FieldsError("the " + std::string(kFieldNames[index]) + " field holds a stray backslash");
        out.push_back(field[++i]);
    }
    return out;
}
} // namespace

std::string joinFields(const Fields& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.append(kSeparator);
        appendEscaped(line, fields[i]);
    }
    return line;
}

Fields splitFields(std::string_view line) {
    // No escaped field holds the separator, and none can end so that its last character and
    // the separator's first make one: the first separator left in the line ends the field.
    Fields fields;
    std::size_t index = 0;
    for (;;) {
        const std::size_t end = line.find(kSeparator);
        // The ninth field must run to the end of the line, so a separator still found here means a
        // tenth. An empty field is valid.
        if (index == kFieldCount - 1) {
            if (end != std::string_view::npos)
                throw FieldsError("the line holds more than " + std::to_string(kFieldCount) + " fields");
            fields[index] = unescaped(line, index);
            return fields;
        }
        if (end == std::string_view::npos)
            throw FieldsError("the line holds " + std::to_string(index + 1) + " fields, not " +
                              std::to_string(kFieldCount));
        fields[index] = unescaped(line.substr(0, end), index);
        line.remove_prefix(end + kSeparator.size());
        ++index;
    }
}

} // namespace talune::status
