/*
 * Builds the browser's set of services and supplies the two that differ there. The dependency
 * check is posted to the main-thread queue instead of a thread, and the crash reports hook the
 * terminate handler to log an uncaught exception before the program ends.
 */
#include "engine/services/web/WebServices.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

// A terminate handler takes no arguments, so it finds the reports object through this pointer.
WebCrashReports* installedReports = nullptr;
std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void onTerminate() {
    if (installedReports && installedReports->reportsUncaughtExceptionsAsFatal()) {
        std::string what = "an exception of unknown type";
        // Null when terminate was called with no exception in flight; the default text then
        // stands. Rethrowing is the way to get at the exception's message.
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
        }
        logError("crash: uncaught exception: " + what);
    }
    // Reached with reporting off as well. The abort covers a missing earlier handler, or one that
    // returns.
    if (previousTerminate) previousTerminate();
    std::abort();
}

} // namespace

void WebDependencyCheck::checkAsync(Done done) {
    mainThread().beginOutsideWork();
    // Captures a copy of the folder rather than this, so the queued check does not depend on the
    // object.
    mainThread().post([dir = dataDir_, done = std::move(done)] { done(DesktopDependencyCheck::checkDataDir(dir)); });
    mainThread().endOutsideWork();
}

WebCrashReports::WebCrashReports() {
    installedReports = this;
    previousTerminate = std::set_terminate(onTerminate);
}

WebCrashReports::~WebCrashReports() {
    std::set_terminate(previousTerminate);
    installedReports = nullptr;
}

std::unique_ptr<Services> makeWebServices(const std::filesystem::path& dataDir, const std::string& remoteConfigSource,
                                          HttpClient& http) {
    auto s = std::make_unique<Services>();
    s->remoteConfig = std::make_unique<DesktopRemoteConfig>(remoteConfigSource, http);
    s->analytics = std::make_unique<FileAnalytics>(dataDir / analyticsFileName);
    s->pushMessages = std::make_unique<LoggedPushMessages>();
    s->crashReports = std::make_unique<WebCrashReports>();
    s->dependencyCheck = std::make_unique<WebDependencyCheck>(dataDir);
    return s;
}

} // namespace engine
