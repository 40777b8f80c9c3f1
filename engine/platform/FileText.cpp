/*
 * Reads a file into a string under a size cap, a deadline and an optional stop flag. The
 * descriptor is opened non-blocking and polled in short slices, so between reads the loop can look
 * at the flag and the clock. The result carries either the whole text or an error.
 */
#include "engine/platform/FileText.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// How often a read waiting on a silent pipe looks at its stop flag.
constexpr std::chrono::milliseconds kStopCheck{50};

// Closes the descriptor on every return path. Copying is deleted because two owners would close
// the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileText readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, std::chrono::milliseconds timeout,
                       const std::atomic<bool>* stop) {
    FileText result;
    auto fail = [&](const std::string& why) {
        // Drops what was read so far, so an error never comes with half a file.
        result.text.clear();
        result.error = file.string() + " " + why;
        return result;
    };
    // Not blocking, so that a pipe with no writer yet cannot hold the open itself.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    // Opening a folder read-only succeeds, so it has to be recognised here.
    if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode)) return fail("is a folder, not a file");

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[64 * 1024];
    for (;;) {
        if (stop && stop->load()) return fail("was not read: stopped");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return fail("did not come to its end within " + std::to_string(timeout.count()) + " ms");
        pollfd ready{fd.get(), POLLIN, 0};
        // With 120 ms left this waits at most 50 ms, with 20 ms left at most 20.
        const int waited = ::poll(&ready, 1, static_cast<int>(std::min(left, kStopCheck).count()));
        if (waited < 0 && errno != EINTR) return fail(std::string("cannot be read: ") + std::strerror(errno));
        // Zero means the slice ran out, a negative value here that a signal interrupted it; both
        // go back to the flag and the deadline.
        if (waited <= 0) continue;
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return result;
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return fail(std::string("cannot be read: ") + std::strerror(errno));
        }
        // Tested before appending, so the text never grows past the cap; a file of exactly
        // maxBytes still passes.
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes)
            return fail("is larger than the " + std::to_string(maxBytes) + " bytes allowed");
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace engine
