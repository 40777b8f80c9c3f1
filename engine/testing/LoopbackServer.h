#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// One request to the loopback server and the way to answer it, on the connection's own
// thread.
class LoopbackExchange {
public:
    // The request target: the path and the query, as the client sent them.
    const std::string& target() const { return target_; }

    void reply(int status, const std::string& body, const std::string& extraHeaders = "") const;

    // Holds the answer until `ready` holds; false when `limit` passes or the server stops
    // first.
    bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) const;

    // Never answers: keeps the connection until the client gives up or the server stops.
    void holdUntilTheClientLeaves() const;

private:
    friend class LoopbackServer;
    LoopbackExchange(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

    // Waits for readable data or the peer closing; false when the server stops first.
    bool waitReadable() const;
    // Reads the request's head; false when it never arrives whole.
    bool readTarget();

    int fd_;
    const std::atomic<bool>& stopping_;
    std::string target_;
};

// An HTTP/1.1 server on 127.0.0.1, on a free port, for tests of code that talks to the
// network. Every request that arrives whole is answered by the handler, each connection on
// its own thread.
// Every wait in it is bounded or ends when the server goes, so a test that goes wrong fails
// instead of hanging.
class LoopbackServer {
public:
    using Handler = std::function<void(const LoopbackExchange&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The address of a path on this server, as a client asks for it.
    std::string url(const std::string& path = "") const;

private:
    void acceptLoop();
    void serve(int fd) const;

    Handler handler_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> connections_;
    std::thread acceptor_; // last: started once everything it uses is in place
};

} // namespace engine
