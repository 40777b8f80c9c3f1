#pragma once
#include <filesystem>
#include <string>

namespace engine {

// A fresh, empty folder of its own under the system's temporary folder, removed with all
// it holds when the object goes. Every test that touches files works in one of these, so
// runs in parallel never see each other's files and nothing is left behind.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file below the folder, making the folders on its way; its full path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

} // namespace engine
