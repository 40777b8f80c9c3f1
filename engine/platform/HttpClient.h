#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Async.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

struct HttpResponse {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // whatever the server sent, also with an error status
    std::string error;  // why the transfer failed; empty when it completed
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // An answer beyond this size is cut off with an error rather than filling memory.
    std::size_t maxBodyBytes = 8u << 20;
};

// HTTP GET whose answers are handed to the main thread through the main-thread queue, so
// a result completes (and its continuations run) at the start of a frame, never elsewhere.
// On the desktop, libcurl runs every transfer at once on one worker thread; TLS
// certificates and host names are verified; only http and https are followed, redirects
// included. In the browser the page's own fetch carries the transfers, under the browser's
// rules for certificates and other origins.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {}, MainThreadQueue& deliverTo = mainThread());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    AsyncPtr<HttpResponse> get(std::string url);

    // Stops the transfers. Transfers still running, and requests made afterwards, complete
    // with an error. Called by the destructor; safe to call twice.
    void shutdown();

private:
    // What carries the transfers: libcurl on a worker thread, or the browser's fetch.
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace engine
