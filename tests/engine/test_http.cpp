#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::drainUntil;

namespace {

// A tiny HTTP/1.1 server on 127.0.0.1 with a few fixed answers. Every wait in it is
// bounded, so a test that goes wrong fails instead of hanging.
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

HttpResponse await(const AsyncPtr<HttpResponse>& result) {
    EXPECT_TRUE(drainUntil([&] { return result->ready(); })) << "no answer in time";
    return result->ready() ? result->value() : HttpResponse{0, {}, "no answer"};
}

std::uint16_t closedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

} // namespace

TEST(HttpClient, TheAnswerCompletesOnTheMainThreadAtTheNextDrain) {
    LoopbackServer server;
    HttpClient client;
    const auto result = client.get(server.url("/hello"));
    std::thread::id continuedOn;
    result->then([&](const HttpResponse&) { continuedOn = std::this_thread::get_id(); });

    const HttpResponse response = await(result);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello from loopback");
    EXPECT_EQ(response.error, "");
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

TEST(HttpClient, NothingCompletesWithoutADrain) {
    LoopbackServer server;
    HttpClient client;
    const auto result = client.get(server.url("/hello"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mainThread().empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(mainThread().empty()) << "the worker never handed the answer over";
    EXPECT_FALSE(result->ready()) << "the worker must not complete the result itself";
    mainThread().drain();
    EXPECT_TRUE(result->ready());
}

TEST(HttpClient, AnswersAndFailuresOfEveryKind) {
    LoopbackServer server;
    HttpClient client(HttpOptions{.connectTimeout = std::chrono::seconds(5),
                                  .totalTimeout = std::chrono::milliseconds(400),
                                  .maxBodyBytes = 1000});
    const struct {
        std::string url;
        long status;
        const char* body;
        const char* error; // a part of the error text; "" for none
    } cases[] = {
        {server.url("/missing"), 404, "not here", ""},
        {server.url("/redirect"), 200, "hello from loopback", ""},
        {server.url("/redirect-file"), 302, "", "Protocol"},
        {"file:///etc/passwd", 0, "", "Protocol"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", 0, "", "connect"},
        {server.url("/silent"), 0, "", "Timeout was reached"},
        {server.url("/big"), 200, "", "answer larger than 1000 bytes"},
        {"not a url at all", 0, "", "URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse response = await(client.get(c.url));
        EXPECT_EQ(response.status, c.status);
        if (*c.body) {
            EXPECT_EQ(response.body, c.body);
        }
        if (*c.error) {
            EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
            EXPECT_FALSE(response.ok());
        } else {
            EXPECT_EQ(response.error, "");
        }
    }
}

TEST(HttpClient, SeveralRequestsAreInFlightAtOnce) {
    LoopbackServer server;
    HttpClient client;
    std::vector<AsyncPtr<HttpResponse>> results;
    for (int i = 0; i < 4; ++i) results.push_back(client.get(server.url("/together/4/" + std::to_string(i))));
    for (int i = 0; i < 4; ++i) {
        const HttpResponse response = await(results[i]);
        EXPECT_EQ(response.status, 200) << "request " << i << " was not in flight with the others";
        EXPECT_EQ(response.body, std::to_string(i));
    }
}

TEST(HttpClient, ShutdownCancelsRunningTransfersAndRefusesNewOnes) {
    LoopbackServer server;
    HttpClient client;
    const auto running = client.get(server.url("/silent"));
    ASSERT_FALSE(drainUntil([&] { return running->ready(); }, std::chrono::milliseconds(100)));
    client.shutdown();
    EXPECT_NE(await(running).error.find("cancelled"), std::string::npos);
    const auto late = client.get(server.url("/hello"));
    EXPECT_EQ(await(late).error, "the HTTP client has shut down");
    client.shutdown();
}
