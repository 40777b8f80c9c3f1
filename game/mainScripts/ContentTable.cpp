/*
 * Cuts packaged text into records and fields and builds maps from a combined string key to a
 * string. Both table parsers rest on splitAll and addUnique; the packaged story parser first
 * checks the whole text, then hands the same text to the plain one. While parsing, pieces are
 * views into the caller's text, so that text has to stay alive until the call returns. The
 * finished maps own copies of their keys and values.
 */
#include "game/mainScripts/ContentTable.h"

#include <algorithm>
#include <unordered_set>

namespace talune {

std::vector<std::string_view> splitAll(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    // "a#;b" gives at = 1 and the piece "a", then from = 3. The separator must not be empty, or
    // from would stop advancing.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The tail is added even when empty, so the result has at least one piece and callers may use
    // front() and pop_back() unchecked.
    pieces.push_back(text.substr(from));
    return pieces;
}

namespace {
void addUnique(ContentMap& table, std::string key, std::string_view value, std::string_view resourceName) {
    // On a duplicate the first value stays and where points at it. The message reads the key from
    // there because the parameter has been passed on as an rvalue.
    const auto [where, added] = table.try_emplace(std::move(key), value);
    if (!added)
        throw ContentTableError(std::string(resourceName) + ": the key \"" + where->first + "\" is given twice");
}
} // namespace

ContentMap parseStoryTable(std::string_view text, std::string_view resourceName) {
    const auto records = splitAll(text, kRecordSeparator);
    const std::string_view header = records.front();
    std::vector<std::string_view> columns = splitAll(header, kFieldSeparator);
    // The last header field names no column, so a header of four fields gives three.
    columns.pop_back();

    ContentMap table;
    for (const std::string_view record : records) {
        if (record == header) continue;
        const auto fields = splitAll(record, kFieldSeparator);
        const std::size_t count = std::min(columns.size(), fields.size());
        for (std::size_t j = 0; j < count; ++j) {
            // With the columns "id" and "en", the record "7#;Hello" gives "7-id" = "7" and "7-en"
            // = "Hello".
            std::string key;
            key.reserve(fields[0].size() + 1 + columns[j].size());
            key.append(fields[0]).append("-").append(columns[j]);
            addUnique(table, std::move(key), fields[j], resourceName);
        }
    }
    return table;
}

namespace {
bool isStepKey(std::string_view key) {
    // The emptiness test is needed because all_of is true for an empty range.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string shortened(std::string_view text) {
    std::string shown(text.substr(0, 40));
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown + (text.size() > 40 ? "..." : "");
}
} // namespace

ContentMap parsePackagedStoryTable(std::string_view text, std::string_view resourceName) {
    const std::string resource(resourceName);
    const auto records = splitAll(text, kRecordSeparator);
    const std::string_view header = records.front();
    const auto headerFields = splitAll(header, kFieldSeparator);
    // One field is not enough, since parseStoryTable drops the last and would be left without
    // columns.
    if (header.empty() || headerFields.size() < 2) throw ContentTableError(resource + ": the table is empty or has no header");
    // Without this check the first step's texts would be taken for column names and the step
    // itself lost.
    if (isStepKey(headerFields.front()))
        throw ContentTableError(resource + ": the table has no header; it begins with the record of step " +
                                std::string(headerFields.front()));
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i] == header) continue;
        const auto fields = splitAll(records[i], kFieldSeparator);
        const std::string where = resource + ": record " + std::to_string(i) + " (\"" + shortened(records[i]) + "\")";
        // An empty record, such as the one after a trailing "@;", fails here too, because an empty
        // field is no step key.
        if (!isStepKey(fields.front())) throw ContentTableError(where + " has no step number as its key");
        if (fields.size() != headerFields.size())
            throw ContentTableError(where + " has " + std::to_string(fields.size()) + " fields where the header has " +
                                    std::to_string(headerFields.size()) + ": it is cut short or a separator is lost");
    }
    return parseStoryTable(text, resourceName);
}

ContentMap parseLabelTable(std::string_view text, const std::function<void(std::string_view)>& onRecordError) {
    constexpr std::size_t kFieldsNeeded = 2 + kLabelLanguages.size();
    ContentMap table;
    std::unordered_set<std::string_view> seen;
    for (const std::string_view record : splitAll(text, kRecordSeparator)) {
        const auto fields = splitAll(record, kFieldSeparator);
        // Short records are passed over silently; onRecordError hears only of records that threw.
        if (fields.size() < kFieldsNeeded) continue;
        const std::string_view labelKey = fields[1];
        if (seen.contains(labelKey)) continue;
        try {
            for (std::size_t i = 0; i < kLabelLanguages.size(); ++i)
                addUnique(table, std::string(labelKey) + "-" + std::string(kLabelLanguages[i]), fields[2 + i],
                          "label table");
            // Reached only once all 13 translations are in. After a failure partway, the entries
            // already added stay in the table and the key is not marked as seen.
            seen.insert(labelKey);
        } catch (...) {
            onRecordError(labelKey);
        }
    }
    return table;
}

// The view points into the table's own string, so it must not outlive the table or that entry. An
// empty text is still found and differs from nothing.
std::optional<std::string_view> lookup(const ContentMap& table, const std::string& key) {
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return std::string_view(found->second);
}

} // namespace talune
