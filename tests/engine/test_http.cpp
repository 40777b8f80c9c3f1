/*
 * Runs HttpClient against a small server on the loopback interface and checks how answers,
 * failures, parallel requests and shutdown reach the caller. A worker carries out the transfer and
 * queues the finished answer for the main thread; the result becomes ready when that queue is
 * drained. The tests therefore have to drain it themselves, mostly through await. Failures arrive
 * the same way, as a response with an error text.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/HttpClient.h"
#include "loopback_answers.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::drainUntil;
using engine::testing::fixedAnswers;

namespace {

// Drains the main thread's queue until the result is ready or the time is up. After a timeout it
// returns a made-up response with status 0, so value() is not read from an unfinished result and
// the test goes on to report its own mismatch.
HttpResponse await(const AsyncPtr<HttpResponse>& result) {
    EXPECT_TRUE(drainUntil([&] { return result->ready(); })) << "no answer in time";
    return result->ready() ? result->value() : HttpResponse{0, {}, "no answer"};
}

// Finds a port on which nothing listens. The zeroed address asks for port 0, which lets the system
// choose a free one; getsockname tells which, and closing the socket leaves it without a listener,
// so connecting there fails.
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
    LoopbackServer server{fixedAnswers()};
    HttpClient client;
    const auto result = client.get(server.url("/hello"));
    std::thread::id continuedOn;
    // Attached before any drain, so the continuation runs during await. A default thread id equals
    // no running thread, so a continuation that never ran would fail the comparison below.
    result->then([&](const HttpResponse&) { continuedOn = std::this_thread::get_id(); });

    const HttpResponse response = await(result);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello from loopback");
    EXPECT_EQ(response.error, "");
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

TEST(HttpClient, NothingCompletesWithoutADrain) {
    LoopbackServer server{fixedAnswers()};
    HttpClient client;
    const auto result = client.get(server.url("/hello"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only looks at the queue and does not drain it: the answer is then known to have arrived
    // while the result is still open.
    while (mainThread().empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(mainThread().empty()) << "the worker never handed the answer over";
    EXPECT_FALSE(result->ready()) << "the worker must not complete the result itself";
    mainThread().drain();
    EXPECT_TRUE(result->ready());
}

TEST(HttpClient, AnswersAndFailuresOfEveryKind) {
    LoopbackServer server{fixedAnswers()};
    HttpClient client(HttpOptions{.maxBodyBytes = 1000});
    // Only the silent server meets this client; a loaded machine must not fail the others.
    HttpClient impatient(HttpOptions{.totalTimeout = std::chrono::milliseconds(300)});
    // Status is 0 when no HTTP answer came at all. An error can also stand beside a real status:
    // the oversized answer keeps its 200, and the redirect to a file stays at 302 because it is
    // not followed. ok() must be false in both.
    const struct {
        std::string url;
        HttpClient& via;
        long status;
        const char* body;
        const char* error; // a part of the error text; "" for none
    } cases[] = {
        {server.url("/missing"), client, 404, "not here", ""},
        {server.url("/redirect"), client, 200, "hello from loopback", ""},
        {server.url("/redirect-file"), client, 302, "", "Protocol"},
        {"file:///etc/passwd", client, 0, "", "Protocol"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", client, 0, "", "connect"},
        {server.url("/silent"), impatient, 0, "", "Timeout was reached"},
        {server.url("/big"), client, 200, "", "answer larger than 1000 bytes"},
        {"not a url at all", client, 0, "", "URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse response = await(c.via.get(c.url));
        EXPECT_EQ(response.status, c.status);
        // An empty body in the table means "not checked", while an empty error means there must be
        // none.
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
    LoopbackServer server{fixedAnswers()};
    HttpClient client;
    std::vector<AsyncPtr<HttpResponse>> results;
    // All four requests start before the first wait; waiting inside this loop would leave just one
    // in flight at a time. Each body carries its request's number, so swapped answers would show.
    for (int i = 0; i < 4; ++i) results.push_back(client.get(server.url("/together/4/" + std::to_string(i))));
    for (int i = 0; i < 4; ++i) {
        const HttpResponse response = await(results[i]);
        EXPECT_EQ(response.status, 200) << "request " << i << " was not in flight with the others";
        EXPECT_EQ(response.body, std::to_string(i));
    }
}

TEST(HttpClient, ShutdownCancelsRunningTransfersAndRefusesNewOnes) {
    LoopbackServer server{fixedAnswers()};
    HttpClient client;
    const auto running = client.get(server.url("/silent"));
    // Still unanswered after 100 ms, the transfer is known to be pending when shutdown comes.
    ASSERT_FALSE(drainUntil([&] { return running->ready(); }, std::chrono::milliseconds(100)));
    client.shutdown();
    // A cancelled or refused request still completes, with an error, so code waiting on it is not
    // left hanging.
    EXPECT_NE(await(running).error.find("cancelled"), std::string::npos);
    const auto late = client.get(server.url("/hello"));
    EXPECT_EQ(await(late).error, "the HTTP client has shut down");
    // Calling shutdown a second time must be allowed.
    client.shutdown();
}
