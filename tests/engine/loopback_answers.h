#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client and remote configuration tests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// Fixed answers by path. Every wait in it is bounded, so a test that goes wrong fails
// instead of hanging.
class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        arrived_.notify_all();
        acceptor_.join();
        for (auto& h : handlers_) h.join();
        close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    bool stopping() {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    void acceptLoop() {
        while (!stopping()) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) handlers_.emplace_back([this, client] { handle(client); });
        }
    }

    // Waits for readable data or the peer closing; false when the server stops first.
    bool waitReadable(int fd) {
        while (!stopping()) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    static void reply(int fd, int status, const std::string& body, const std::string& extraHeader = "") {
        const std::string text = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n" + extraHeader + "Connection: close\r\n\r\n" + body;
        send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    }

    void handle(int fd) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!waitReadable(fd)) break;
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == "/hello") reply(fd, 200, "hello from loopback");
        else if (path == "/missing") reply(fd, 404, "not here");
        else if (path == "/big") reply(fd, 200, std::string(2000, 'b'));
        else if (path == "/redirect") reply(fd, 302, "", "Location: /hello\r\n");
        else if (path == "/config") reply(fd, 200, R"({"update_screen": "#a3.0.0#", "level": 3, "on": true})");
        else if (path == "/config-nested") reply(fd, 200, R"({"a": {"b": 1}})");
        else if (path == "/redirect-file") reply(fd, 302, "", "Location: file:///etc/passwd\r\n");
        else if (path.starts_with("/together/")) together(fd, path);
        else if (path == "/silent") {
            // Never answers; ends when the client gives up or the server stops.
            while (waitReadable(fd) && recv(fd, buffer, sizeof buffer, 0) > 0) {}
        }
        close(fd);
    }

    // "/together/<n>/<id>": answers only once n such requests have arrived, so it passes
    // only when the client really has them in flight at the same time.
    void together(int fd, const std::string& path) {
        const int wanted = std::stoi(path.substr(10));
        const std::string id = path.substr(path.rfind('/') + 1);
        std::unique_lock lock(mutex_);
        ++togetherCount_;
        arrived_.notify_all();
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return stop_ || togetherCount_ >= wanted; });
        const bool all = togetherCount_ >= wanted;
        lock.unlock();
        reply(fd, all ? 200 : 503, id);
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    int togetherCount_ = 0;
    bool stop_ = false;
};

} // namespace engine::testing
