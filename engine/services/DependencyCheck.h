#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Checks that what the outside services need is in place before they are set up. The
// answer is "available" or a text saying what is missing. Like the mobile services, the
// desktop answers on its own thread: whoever starts the check moves the answer to the main
// thread itself if it needs to.
class DependencyCheck {
public:
    using Done = std::function<void(const std::string& status)>;
    static constexpr const char* available = "available";

    virtual ~DependencyCheck() = default;
    virtual void checkAsync(Done done) = 0;
};

// Desktop: the services keep their files in the data folder, so it must be writable.
class DesktopDependencyCheck : public DependencyCheck {
public:
    explicit DesktopDependencyCheck(std::filesystem::path dataDir);
    ~DesktopDependencyCheck() override; // waits for checks still running
    void checkAsync(Done done) override;

    // The status the check reports for a folder; runs on the calling thread.
    static std::string checkDataDir(const std::filesystem::path& dataDir);

private:
    std::filesystem::path dataDir_;
    std::vector<std::thread> running_;
};

} // namespace engine
