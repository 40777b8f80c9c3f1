#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuildConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings of one build (platform, addresses, identifiers), read once at start from a
// file of "key = value" lines. A line whose first non-blank character is "#" is a comment;
// blank lines are ignored; the value is the rest of the line after "=", trimmed, and may be
// empty. Overrides "KEY=VALUE" (from the command line, for tests and operators) replace a
// value of the file once, at construction; an override of a key the file does not define
// is refused, so a mistyped key cannot pass silently. Afterwards the values never change.
class BuildConfig {
public:
    BuildConfig() = default;

    // Both throw BuildConfigError with the source name and line number of the fault.
    static BuildConfig parse(std::string_view text, std::string_view sourceName,
                             const std::vector<std::string>& overrides = {});
    static BuildConfig load(const std::filesystem::path& file, const std::vector<std::string>& overrides = {});

    bool has(std::string_view key) const;
    std::optional<std::string> find(std::string_view key) const;

    // Typed getters; a missing key or a value of another form throws BuildConfigError.
    const std::string& getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    double getFloat(std::string_view key) const;
    // "true"/"false", "yes"/"no", "on"/"off", "1"/"0".
    bool getBool(std::string_view key) const;

    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    void applyOverride(std::string_view assignment);

    std::string source_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
