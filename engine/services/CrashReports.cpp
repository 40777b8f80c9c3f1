/*
 * Turns a fatal signal or an escaping exception into one text report. The constructor fills static
 * storage (folder, alternate stack, earlier handlers), so onFatalSignal can work with fixed
 * buffers alone. onTerminate writes its report first when exceptions count as fatal; the SIGABRT
 * that std::abort then raises finds reportWritten set and adds no second one. The last instance to
 * go puts the earlier handlers back.
 */
#include "engine/services/CrashReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Everything the handler touches is prepared beforehand: after a crash only
// async-signal-safe calls are allowed (no allocation, no stdio).
constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t signalCount = sizeof handledSignals / sizeof handledSignals[0];
// Shares its index with handledSignals: filled by the first instance, read back by the last.
struct sigaction previousActions[signalCount];
char reportDir[PATH_MAX];
int instances = 0; // handlers are installed while this is above zero
std::atomic<bool> exceptionsFatal{false};
std::atomic<bool> reportWritten{false};
std::terminate_handler previousTerminate = nullptr;
alignas(16) char alternateStack[64 * 1024];

const char* signalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Cuts text that does not fit. The buffer must already hold a terminator, as strlen finds the end
// by it. With size 8 and "signal" in place, one more character fits.
void append(char* buffer, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(buffer);
    std::size_t i = 0;
    for (; text[i] && used + i + 1 < size; ++i) buffer[used + i] = text[i];
    buffer[used + i] = '\0';
}

void appendNumber(char* buffer, std::size_t size, long long value) {
    char digits[24];
    int n = 0;
    // Negated as unsigned, because the positive value of the smallest long long does not fit the
    // signed type.
    unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Runs at least once, so zero gives "0". Digits come last first: -42 is stored as '2', '4',
    // '-' and turned round below.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 23);
    if (value < 0) digits[n++] = '-';
    char text[24];
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    text[n] = '\0';
    append(buffer, size, text);
}

void writeText(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    // write may take only part of the text, so the rest is offered again; an error ends the
    // attempt.
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Writes the report; `cause` is the first line after the header.
void writeReport(const char* cause) {
    // Reads and sets the flag in one step, so of two threads crashing together just one writes.
    if (reportWritten.exchange(true)) return;
    // The 64 extra bytes hold the file name after the longest folder, and the zero fill gives
    // append its terminator.
    char path[PATH_MAX + 64] = {};
    append(path, sizeof path, reportDir);
    append(path, sizeof path, "/crash-");
    appendNumber(path, sizeof path, static_cast<long long>(time(nullptr)));
    append(path, sizeof path, "-");
    appendNumber(path, sizeof path, static_cast<long long>(getpid()));
    append(path, sizeof path, ".txt");
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeText(fd, "crash report\n");
    writeText(fd, cause);
    writeText(fd, "\nbacktrace:\n");
    void* frames[64];
    const int count = backtrace(frames, 64);
    // Writes straight to the descriptor; backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
}

void onFatalSignal(int sig) {
    char cause[64] = "signal: ";
    append(cause, sizeof cause, signalName(sig));
    append(cause, sizeof cause, " (");
    appendNumber(cause, sizeof cause, sig);
    append(cause, sizeof cause, ")");
    writeReport(cause);
    // Die of the same signal, so the exit status and any core dump are the real ones.
    signal(sig, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and kills the
    // process once the handler returns.
    raise(sig);
}

void onTerminate() {
    if (exceptionsFatal) {
        std::string cause = "uncaught exception";
        // Null when terminate was called with no exception in flight; the cause then stays as it
        // is. Rethrowing is how the exception's type and text are reached.
        if (const auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                cause += ": ";
                cause += e.what();
            } catch (...) {
                cause += " of a type not derived from std::exception";
            }
        }
        writeReport(cause.c_str());
    }
    if (previousTerminate) previousTerminate();
    // Reached when there is no earlier handler or it returns; a terminate handler itself must not
    // return.
    std::abort();
}

} // namespace

DesktopCrashReports::DesktopCrashReports(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Emptied first, so a later instance's folder replaces the earlier one instead of being added
    // to it.
    reportDir[0] = '\0';
    append(reportDir, sizeof reportDir, dir.c_str());
    logDebug("crash reports go to " + dir.string());
    // Later instances stop here. Installing again would save our own handlers as the previous
    // ones, and the real ones could not be put back.
    if (instances++ > 0) return;
    reportWritten = false;
    // Loads the unwinder now; the first backtrace() call may allocate.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr); // lets a stack overflow still be reported

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    // Without SA_ONSTACK the handler would run on the stack that has just overflowed, and fail
    // too.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < signalCount; ++i) sigaction(handledSignals[i], &action, &previousActions[i]);
    previousTerminate = std::set_terminate(onTerminate);
}

DesktopCrashReports::~DesktopCrashReports() {
    if (--instances > 0) return;
    for (std::size_t i = 0; i < signalCount; ++i) sigaction(handledSignals[i], &previousActions[i], nullptr);
    std::set_terminate(previousTerminate);
    // What the handlers were told dies with them: the next crash reports start as the first.
    exceptionsFatal = false;
    reportWritten = false;
}

void DesktopCrashReports::setReportUncaughtExceptionsAsFatal(bool enabled) { exceptionsFatal = enabled; }

bool DesktopCrashReports::reportsUncaughtExceptionsAsFatal() const { return exceptionsFatal; }

} // namespace engine
