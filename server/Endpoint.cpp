#include "server/Endpoint.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <future>
#include <thread>

#include "protocol/AnswerMarkers.h"
#include "server/Log.h"

namespace talune::server {

struct Endpoint::Request {
    std::string uri;  // as sent, query included and still percent-encoded
    MHD_Connection* connection = nullptr;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool headersSeen = false;
    // Filled by the writer thread before the connection is resumed.
    bool stored = false;
    bool waiting = false;
    bool answered = false;
    std::string body;
};

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";

void* startRequest(void* self, const char* uri, MHD_Connection* connection) {
    return static_cast<Endpoint*>(self)->started(uri, connection);
}

MHD_Result handle(void* self, MHD_Connection* connection, const char*, const char* method, const char*, const char*,
                  std::size_t* uploadSize, void** context) {
    auto& request = *static_cast<Endpoint::Request*>(*context);
    // The first call comes with the headers alone: an answer queued then would make the
    // library close the connection, so it waits for the whole request. A body, which no
    // endpoint takes, is read and dropped.
    if (!request.headersSeen || *uploadSize != 0) {
        request.headersSeen = true;
        *uploadSize = 0;
        return MHD_YES;
    }
    return static_cast<Endpoint*>(self)->answer(connection, request, method) ? MHD_YES : MHD_NO;
}

void finishRequest(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    static_cast<Endpoint*>(self)->finished(static_cast<Endpoint::Request*>(*context));
    *context = nullptr;
}

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

Endpoint::Endpoint(EndpointOptions options, RulesSource& rules, ReportWriter& writer, ReportStore& reader,
                   const DeviceKey& key, Metrics& metrics)
    : rules_(rules), writer_(writer), reader_(reader), key_(key), metrics_(metrics) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    if (inet_pton(AF_INET, options.host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("the listen address \"" + options.host + "\" is not an IPv4 address");
    try {
        acceptor_ = std::make_unique<Acceptor>(address, 4096);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port) + " (" +
                                 fault.what() + ")");
    }
    port_ = acceptor_->port();
    // Connections are taken in by the acceptor and handed to the loops, which never see
    // the listening socket.
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TURBO | MHD_USE_NO_LISTEN_SOCKET |
            MHD_USE_ITC,
        0, nullptr, nullptr, &handle, this, MHD_OPTION_THREAD_POOL_SIZE, options.threads,
        MHD_OPTION_URI_LOG_CALLBACK, &startRequest, this, MHD_OPTION_NOTIFY_COMPLETED, &finishRequest, this,
        MHD_OPTION_CONNECTION_LIMIT, 20'000u, MHD_OPTION_CONNECTION_TIMEOUT, 30u,
        // Request line and headers together: a status line with every field filled is
        // far below this; anything longer is refused by the library before it reaches us.
        // The library clears this much for every request, so it stays small.
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<std::size_t>(16 * 1024), MHD_OPTION_END);
    if (!daemon_)
        throw std::runtime_error("cannot start the event loops for " + options.host + ":" + std::to_string(port_));
    // The library closes a connection it cannot take itself.
    acceptor_->start([this](int socket, const sockaddr* peer, socklen_t size) {
        MHD_add_connection(daemon_, socket, peer, size);
    });
}

Endpoint::~Endpoint() { drain(std::chrono::seconds(5)); }

std::uint64_t Endpoint::drain(std::chrono::milliseconds grace) {
    if (!daemon_) return 0;
    draining_ = true;
    // Connections the system already took in, but the server not yet, are served too:
    // closing the socket on them would reset them unanswered. Their requests are already
    // sent; the pause lets the event loops read them, so that they count as under way below.
    if (acceptor_->stop() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto deadline = std::chrono::steady_clock::now() + grace;
    const auto waitForOpenRequests = [this](std::chrono::steady_clock::time_point until) {
        while (open_.load() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    waitForOpenRequests(deadline);
    closing_ = true;
    waitForOpenRequests(deadline);
    std::uint64_t unstored = 0;
    {
        // Reports the store did not take in time: their requests are answered as failed.
        std::lock_guard lock(suspendedMutex_);
        for (Request* request : suspended_) {
            request->stored = false;
            MHD_resume_connection(request->connection);
            ++unstored;
        }
        suspended_.clear();
    }
    waitForOpenRequests(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    unstored += open_.load();
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    if (unstored > 0) logError("requests_cut_off", {{"count", std::to_string(unstored)}});
    return unstored;
}

Endpoint::Request* Endpoint::started(const char* uri, MHD_Connection* connection) {
    auto* request = new Request{};
    request->uri = uri ? uri : "";
    request->connection = connection;
    // Counted here, where finished() will count it off: the library also ends requests it
    // refuses itself (headers too large, a broken request line), which never reach answer().
    open_.fetch_add(1);
    return request;
}

void Endpoint::finished(Request* request) {
    if (!request) return;
    metrics_.observeLatency(std::chrono::duration<double>(std::chrono::steady_clock::now() - request->started).count());
    delete request;
    open_.fetch_sub(1);
}

bool Endpoint::reply(MHD_Connection* connection, unsigned status, std::string_view body, const char* contentType) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return false;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    // While draining, clients move to another instance instead of reusing this connection.
    if (draining_) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    metrics_.requests.fetch_add(1, std::memory_order_relaxed);
    return queued == MHD_YES;
}

bool Endpoint::answer(MHD_Connection* connection, Request& request, const char* method) {
    if (request.waiting) {
        // Resumed by the writer: the report's fate is known.
        request.waiting = false;
        return reply(connection, request.stored ? MHD_HTTP_OK : MHD_HTTP_SERVICE_UNAVAILABLE, request.body, kText);
    }
    if (request.answered) return true;
    request.answered = true;
    const std::string_view uri = request.uri;
    const std::size_t question = uri.find('?');
    const std::string_view path = uri.substr(0, question);
    const std::string_view query = question == std::string_view::npos ? std::string_view{} : uri.substr(question + 1);
    const std::string_view verb = method;
    if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD)
        return reply(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "GET only\n", kText);
    if (path == markers::kQueryPath) return webQuery(connection, request, query);
    if (path == "/talune_remote_config.json") return remoteConfig(connection);
    if (path == "/health") return health(connection);
    if (path == "/metrics") return reply(connection, MHD_HTTP_OK, metrics_.text(), "text/plain; version=0.0.4");
    metrics_.notFound.fetch_add(1, std::memory_order_relaxed);
    return reply(connection, MHD_HTTP_NOT_FOUND, "not found\n", kText);
}

bool Endpoint::webQuery(MHD_Connection* connection, Request& request, std::string_view query) {
    const std::int64_t now = secondsNow();
    if (query.size() > kMaxQueryBytes) {
        metrics_.queriesOversized.fetch_add(1, std::memory_order_relaxed);
        writer_.countRejected(now / 86400);
        return reply(connection, MHD_HTTP_URI_TOO_LONG, "", kText);
    }
    StatusReport report;
    try {
        report = decodeStatusQuery(query);
    } catch (const QueryError&) {
        metrics_.queriesRejected.fetch_add(1, std::memory_order_relaxed);
        writer_.countRejected(now / 86400);
        return reply(connection, MHD_HTTP_BAD_REQUEST, "", kText);
    }
    request.body = rules_.current()->answerFor(report);
    if (request.body.starts_with(markers::kUpdateScreen)) metrics_.updateAnswers.fetch_add(1, std::memory_order_relaxed);
    StoredReport stored{now, key_.hash(report.deviceId), std::move(report)};
    stored.status.deviceId.clear();
    if (closing_) {
        std::promise<bool> kept;
        writer_.submit(std::move(stored), [&kept](bool ok) { kept.set_value(ok); });
        request.stored = kept.get_future().get();
        return reply(connection, request.stored ? MHD_HTTP_OK : MHD_HTTP_SERVICE_UNAVAILABLE, request.body, kText);
    }
    request.waiting = true;
    {
        std::lock_guard lock(suspendedMutex_);
        suspended_.insert(&request);
    }
    MHD_suspend_connection(connection);
    writer_.submit(std::move(stored), [this, &request](bool ok) {
        std::lock_guard lock(suspendedMutex_);
        // Not there any more when a stop already answered it.
        if (suspended_.erase(&request) == 0) return;
        request.stored = ok;
        MHD_resume_connection(request.connection);
    });
    return true;
}

bool Endpoint::health(MHD_Connection* connection) {
    try {
        std::lock_guard lock(readerMutex_);
        reader_.check();
    } catch (const std::exception& e) {
        logError("health_check_failed", {{"why", e.what()}});
        return reply(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "{\"status\":\"store unavailable\"}\n", "application/json");
    }
    const std::string body =
        "{\"status\":\"ok\",\"rules\":" + std::to_string(rules_.current()->rules().size()) + "}\n";
    return reply(connection, MHD_HTTP_OK, body, "application/json");
}

bool Endpoint::remoteConfig(MHD_Connection* connection) {
    std::vector<std::pair<std::string, std::string>> builds;
    try {
        std::lock_guard lock(readerMutex_);
        builds = reader_.knownBuilds();
    } catch (const std::exception& e) {
        // The rules alone still name the builds they pick one by one.
        logError("known_builds_unavailable", {{"why", e.what()}});
    }
    return reply(connection, MHD_HTTP_OK, remoteConfigDocument(rules_.current()->remoteUpdateValue(builds)),
                 "application/json");
}

} // namespace talune::server
