#include "engine/services/DependencyCheck.h"

#include <fstream>
#include <system_error>

#include "engine/core/MainThreadQueue.h"

namespace engine {

DesktopDependencyCheck::DesktopDependencyCheck(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

DesktopDependencyCheck::~DesktopDependencyCheck() {
    for (auto& t : running_) t.join();
}

void DesktopDependencyCheck::checkAsync(Done done) {
    // The answer comes on its own thread, as the real services' does; whoever receives it
    // hands it to the main thread before this work counts as done.
    mainThread().beginOutsideWork();
    running_.emplace_back([dir = dataDir_, done = std::move(done)] {
        done(checkDataDir(dir));
        mainThread().endOutsideWork();
    });
}

std::string DesktopDependencyCheck::checkDataDir(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec)) {
        return "unavailable: the data folder " + dataDir.string() + " cannot be created";
    }
    const auto probe = dataDir / ".write-check";
    const bool written = static_cast<bool>(std::ofstream(probe) << "ok");
    std::filesystem::remove(probe, ec);
    if (!written) return "unavailable: the data folder " + dataDir.string() + " is not writable";
    return available;
}

} // namespace engine
