#pragma once
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talune {

// The packaged text tables: records cut at every "@;", fields at every "#;", nothing
// trimmed. Entries are looked up by one string key, so reading a table costs one hash.
using ContentMap = std::unordered_map<std::string, std::string>;

inline constexpr std::string_view kRecordSeparator = "@;";
inline constexpr std::string_view kFieldSeparator = "#;";

// A table that cannot be loaded: a missing resource or a key given twice. The message names
// the resource and the key so the content can be fixed.
class ContentTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every piece between separators, empty pieces included ("" gives one empty piece).
std::vector<std::string_view> splitAll(std::string_view text, std::string_view separator);

// A story table: record 0 is the header, whose fields but the last name the columns; every
// other record (except copies of the header) gives key + "-" + column for each column it
// has a field for. Throws ContentTableError on a duplicate key.
ContentMap parseStoryTable(std::string_view text, std::string_view resourceName);

// A story table as the game packages it, checked before it is parsed: a header that names
// columns (not a record: its first field is no step number), and every other record holding
// exactly as many fields as the header, under a step number. An empty table, a table without
// a header, and a record cut short or run into its neighbour (a lost separator) throw
// ContentTableError naming the resource and the record.
ContentMap parsePackagedStoryTable(std::string_view text, std::string_view resourceName);

// The languages of fields 2 to 14 of a label record, in their fixed order.
inline constexpr std::array<std::string_view, 13> kLabelLanguages = {
    "arabic", "chine", "dutch", "filipino", "french", "german", "india",
    "persian", "russian", "spanish", "sweden", "thai", "turkish"};

// The label table: every record with at least 15 fields gives label key (field 1) + "-" +
// language for the 13 translations; the first record of a label key wins. A record whose
// entries cannot all be added is reported through onRecordError and skipped from there on;
// the next record follows.
ContentMap parseLabelTable(std::string_view text, const std::function<void(std::string_view labelKey)>& onRecordError);

// The entry under key, or nothing.
std::optional<std::string_view> lookup(const ContentMap& table, const std::string& key);

} // namespace talune
