#pragma once
// The HTTP side of the server on libmicrohttpd: an event loop per thread, so a thousand
// idle or waiting connections cost no thread each. A web query is decoded and answered at
// once from the rules, then its connection waits, suspended, until the writer has stored
// its report.
//
//   GET /talune_data_3_0_0.php?<line>  the web query; 400 and an empty answer when the line
//                                      does not decode, 414 when it is too long
//   GET /talune_remote_config.json     the remote configuration document
//   GET /health                        200 when the store answers, 503 otherwise
//   GET /metrics                       counters in the Prometheus text format
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include "server/Acceptor.h"
#include "server/DeviceKey.h"
#include "server/Metrics.h"
#include "server/ReportWriter.h"
#include "server/RulesSource.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace talune::server {

struct EndpointOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    unsigned threads = 2;
};

class Endpoint {
public:
    // reader answers the health check and the remote configuration; the writer stores.
    Endpoint(EndpointOptions options, RulesSource& rules, ReportWriter& writer, ReportStore& reader,
             const DeviceKey& key, Metrics& metrics);
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    std::uint16_t port() const { return port_; }

    // Takes no new connections (those the system already accepted are still served), waits
    // up to the grace time for the requests under way to be answered, answers any whose
    // report is still not stored with 503, and closes what is left. Returns the requests
    // that did not end with a stored report in time.
    std::uint64_t drain(std::chrono::milliseconds grace);

    struct Request;
    // What the library's callbacks call; each request's state lives in its Request.
    Request* started(const char* uri, MHD_Connection* connection);
    bool answer(MHD_Connection* connection, Request& request, const char* method);
    void finished(Request* request);

private:
    bool webQuery(MHD_Connection* connection, Request& request, std::string_view query);
    bool health(MHD_Connection* connection);
    bool remoteConfig(MHD_Connection* connection);
    bool reply(MHD_Connection* connection, unsigned status, std::string_view body, const char* contentType);

    RulesSource& rules_;
    ReportWriter& writer_;
    ReportStore& reader_;
    std::mutex readerMutex_;
    const DeviceKey& key_;
    Metrics& metrics_;
    std::atomic<std::uint64_t> open_{0};
    std::atomic<bool> draining_{false};
    // Once set, a web query waits for its report in place instead of suspending its
    // connection: the library must never be stopped with a connection suspended.
    std::atomic<bool> closing_{false};
    std::mutex suspendedMutex_;
    std::unordered_set<Request*> suspended_;
    std::unique_ptr<Acceptor> acceptor_;
    MHD_Daemon* daemon_ = nullptr;
    std::uint16_t port_ = 0;
};

} // namespace talune::server
