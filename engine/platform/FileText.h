#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileText {
    std::string text;
    std::string error;  // why the file could not be read whole; empty when it was
    bool ok() const { return error.empty(); }
};

// Reads a whole file given from outside (a script, a configuration), up to a cap: a file
// longer than maxBytes, a pipe or device that does not come to its end within `timeout`, a
// folder, or a file that cannot be read gives an error naming the file, and no more of it
// is read. Setting `stop` ends a read under way with an error.
FileText readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, std::chrono::milliseconds timeout,
                       const std::atomic<bool>* stop = nullptr);

} // namespace engine
