#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/Services.h"

namespace engine {

// In the browser there is no other thread to answer on: the check of the persistent
// folder answers at the start of the next frame.
class WebDependencyCheck : public DependencyCheck {
public:
    explicit WebDependencyCheck(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    void checkAsync(Done done) override;

private:
    std::filesystem::path dataDir_;
};

// The page cannot write crash files a player could send: with fatal reports on, an uncaught
// exception is written to the browser's console, named, before the game stops, which is
// what the page's own error reporting then sees.
class WebCrashReports : public CrashReports {
public:
    WebCrashReports();
    ~WebCrashReports() override;
    WebCrashReports(const WebCrashReports&) = delete;
    WebCrashReports& operator=(const WebCrashReports&) = delete;

    void setReportUncaughtExceptionsAsFatal(bool enabled) override { fatal_ = enabled; }
    bool reportsUncaughtExceptionsAsFatal() const override { return fatal_; }

private:
    bool fatal_ = false;
};

// The browser's services but adverts and the review prompt, which the game's UI draws: the
// remote configuration fetches through http, which must outlive the services; analytics
// events are appended to a file in the persistent folder.
std::unique_ptr<Services> makeWebServices(const std::filesystem::path& dataDir, const std::string& remoteConfigSource,
                                          HttpClient& http);

} // namespace engine
