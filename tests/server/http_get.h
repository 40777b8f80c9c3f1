#pragma once
// One plain HTTP request to the loopback server, written as given, so a test can send
// what no client library would (oversized targets, other methods). Throws when the server
// takes no connection or closes it unanswered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace talune::testing {

struct HttpReply {
    int status = 0;
    std::string body;
};

// `headers`: more header lines, each ending in "\r\n".
inline HttpReply httpRequest(std::uint16_t port, const std::string& target, const std::string& method = "GET",
                             const std::string& headers = "") {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("no server on port " + std::to_string(port));
    }
    const std::string request =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Connection: close\r\n\r\n";
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    if (!answer.starts_with("HTTP/1.1 ")) throw std::runtime_error("no answer from port " + std::to_string(port));
    HttpReply reply;
    reply.status = std::stoi(answer.substr(9, 3));
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    if (bodyStart != std::string::npos) reply.body = answer.substr(bodyStart + 4);
    return reply;
}

} // namespace talune::testing
