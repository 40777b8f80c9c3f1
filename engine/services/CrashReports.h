#pragma once
#include <filesystem>

namespace engine {

// Crash reports. With "uncaught exceptions as fatal" on, a C++ exception that escapes is
// reported as a crash naming the exception; otherwise only the signal it ends in is.
class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void setReportUncaughtExceptionsAsFatal(bool enabled) = 0;
    virtual bool reportsUncaughtExceptionsAsFatal() const = 0;
};

// Desktop: while it lives, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes
// "crash-<unix time>-<pid>.txt" into the report folder, with the signal and a backtrace,
// and the program then dies of that signal as it would have. The handlers are the
// process's own: with several instances alive, the newest names the folder, and the
// handlers stay until the last one is gone.
class DesktopCrashReports : public CrashReports {
public:
    explicit DesktopCrashReports(const std::filesystem::path& reportDir);
    ~DesktopCrashReports() override;
    DesktopCrashReports(const DesktopCrashReports&) = delete;
    DesktopCrashReports& operator=(const DesktopCrashReports&) = delete;

    void setReportUncaughtExceptionsAsFatal(bool enabled) override;
    bool reportsUncaughtExceptionsAsFatal() const override;
};

} // namespace engine
