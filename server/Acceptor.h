#pragma once
// The listening socket and the thread that takes its connections in, handing each to the
// event loops. The server takes connections in itself rather than leaving it to the HTTP
// library, so that it can stop taking them while the loops run on: the library's own way
// of doing that races with its loops and aborts the process now and then under load.
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace talune::server {

class Acceptor {
public:
    // Called on the acceptor's thread with each new connection; it owns the socket after.
    using Hand = std::function<void(int socket, const sockaddr* peer, socklen_t size)>;

    // Listens on the address at once; throws with the reason when it cannot. Connections
    // are handed on only after start().
    Acceptor(const sockaddr_in& address, int backlog);
    ~Acceptor();
    Acceptor(const Acceptor&) = delete;
    Acceptor& operator=(const Acceptor&) = delete;

    std::uint16_t port() const { return port_; }
    void start(Hand hand);
    // Takes no new connections: the thread ends, the connections the system had already
    // taken in are handed on, and the socket closes. Returns how many were handed on then.
    unsigned stop();

private:
    void run();
    unsigned handWaiting();

    int listening_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    Hand hand_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace talune::server
