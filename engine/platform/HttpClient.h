#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// HTTP GET on libcurl, on one worker thread that runs every transfer at once. TLS
// certificates and host names are verified; only http and https are followed, redirects
// included. Answers are handed to the main thread through the main-thread queue, so the
// result completes (and its continuations run) at the start of a frame, never on the worker.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {}, MainThreadQueue& deliverTo = mainThread());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    AsyncPtr<HttpResponse> get(std::string url);

    // Stops the worker. Transfers still running, and requests made afterwards, complete
    // with an error. Called by the destructor; safe to call twice.
    void shutdown();

private:
    struct Request {
        std::string url;
        AsyncPtr<HttpResponse> result;
    };
    struct Transfer;

    void run();
    void startTransfers(void* multi, std::vector<std::unique_ptr<Transfer>>& active);
    void deliver(AsyncPtr<HttpResponse> result, HttpResponse response);

    HttpOptions options_;
    MainThreadQueue& deliverTo_;
    std::mutex mutex_;
    std::vector<Request> queued_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

} // namespace engine
