/*
 * Runs a small HTTP server on the local machine for tests. One thread accepts connections and
 * gives each a thread of its own, which reads the request head, passes the exchange to the handler
 * and closes the socket. Waits for sockets are cut into short polls so that the threads notice
 * stopping_ and the destructor can join them.
 */
#include "engine/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kPollMilliseconds = 20;

// A client that has hung up also counts as readable; the recv that follows then reports the end.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, kPollMilliseconds) > 0;
}

} // namespace

// The caller ends each extra header with its own line break, since the next header follows
// directly. MSG_NOSIGNAL turns a write to a departed client into an error instead of a signal that
// ends the process.
void LoopbackExchange::reply(int status, const std::string& body, const std::string& extraHeaders) const {
    const std::string text = "HTTP/1.1 " + std::to_string(status) + " Loopback\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
    send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
}

bool LoopbackExchange::waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the limit, so one that already holds succeeds even with a
    // limit of zero.
    while (!ready()) {
        if (stopping_ || std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void LoopbackExchange::holdUntilTheClientLeaves() const {
    char buffer[2048];
    // Throws away whatever still arrives, until the client closes, the connection fails or the
    // server stops.
    while (waitReadable() && recv(fd_, buffer, sizeof buffer, 0) > 0) {}
}

bool LoopbackExchange::waitReadable() const {
    while (!stopping_) {
        if (readable(fd_)) return true;
    }
    return false;
}

bool LoopbackExchange::readTarget() {
    std::string request;
    char buffer[4096];
    // The head may come in several pieces, so reading goes on until the blank line that ends it.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!waitReadable()) return false;
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // In "GET /a HTTP/1.1" the first space is at 3, so start is 4; the next is at 6, which leaves
    // the two characters "/a".
    const auto start = request.find(' ') + 1;
    target_ = request.substr(start, request.find(' ', start) - start);
    return true;
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one; getsockname then tells which.
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // The acceptor goes first because it alone adds to connections_, which must not change during
    // the loop. A handler that never returns would hold up the joins.
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_)) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) connections_.emplace_back([this, client] { serve(client); });
    }
}

void LoopbackServer::serve(int fd) const {
    LoopbackExchange exchange(fd, stopping_);
    // Runs on the connection's thread, so the handler must cope with several calls at once.
    if (exchange.readTarget()) handler_(exchange);
    close(fd);
}

} // namespace engine
