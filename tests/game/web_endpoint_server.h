#pragma once
// The game's web endpoint as a test sees it: an HTTP server on 127.0.0.1 that records the
// target of every request and answers each with the body set last. Every wait is bounded,
// so a test that goes wrong fails instead of hanging.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace talune::testing {

class WebEndpointServer {
public:
    WebEndpointServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        worker_ = std::thread([this] { serve(); });
    }
    ~WebEndpointServer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        worker_.join();
        close(listener_);
    }
    WebEndpointServer(const WebEndpointServer&) = delete;
    WebEndpointServer& operator=(const WebEndpointServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void answerWith(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    std::vector<std::string> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    bool stopping() const {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    void serve() {
        while (!stopping()) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
            close(client);
        }
    }

    void answer(int fd) {
        std::string request;
        char buffer[4096];
        for (int waits = 0; request.find("\r\n\r\n") == std::string::npos && waits < 100; ++waits) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto start = request.find(' ') + 1;
        std::string body;
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(request.substr(start, request.find(' ', start) - start));
            body = body_;
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body;
        send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread worker_;
    mutable std::mutex mutex_;
    std::string body_;
    std::vector<std::string> targets_;
    bool stop_ = false;
};

} // namespace talune::testing
