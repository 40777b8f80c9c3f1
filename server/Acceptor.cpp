#include "server/Acceptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace talune::server {
namespace {

std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

Acceptor::Acceptor(const sockaddr_in& address, int backlog) {
    listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening_ < 0) throw systemError("no socket");
    const int on = 1;
    ::setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, backlog) != 0) {
        const auto fault = systemError("bind or listen");
        ::close(listening_);
        throw fault;
    }
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    ::getsockname(listening_, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin_port);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) {
        const auto fault = systemError("no event descriptor");
        ::close(listening_);
        throw fault;
    }
}

Acceptor::~Acceptor() {
    stop();
    if (wake_ >= 0) ::close(wake_);
}

void Acceptor::start(Hand hand) {
    hand_ = std::move(hand);
    thread_ = std::thread([this] { run(); });
}

unsigned Acceptor::stop() {
    if (listening_ < 0) return 0;
    stopping_ = true;
    const std::uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) {
        // The counter cannot overflow from one write: the thread still sees stopping_ at
        // its next wake-up, which the poll's timeout bounds.
    }
    if (thread_.joinable()) thread_.join();
    const unsigned handed = hand_ ? handWaiting() : 0;
    ::close(listening_);
    listening_ = -1;
    return handed;
}

void Acceptor::run() {
    pollfd watched[2] = {{listening_, POLLIN, 0}, {wake_, POLLIN, 0}};
    while (!stopping_.load()) {
        // The timeout only bounds a stop whose wake-up write failed.
        if (::poll(watched, 2, 500) < 0 && errno != EINTR) break;
        if (stopping_.load()) break;
        if (watched[0].revents & POLLIN) handWaiting();
    }
}

unsigned Acceptor::handWaiting() {
    unsigned handed = 0;
    for (;;) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int accepted = ::accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (accepted >= 0) {
            hand_(accepted, reinterpret_cast<const sockaddr*>(&peer), size);
            ++handed;
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // Out of descriptors or memory: the connection waits in the backlog until some
            // close, instead of the poll waking at once again and again.
            ::poll(nullptr, 0, 10);
        }
        return handed;
    }
}

} // namespace talune::server
