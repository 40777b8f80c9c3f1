/*
 * Carries GET requests over libcurl's multi interface on one worker thread and posts each answer
 * to a MainThreadQueue. get() queues a request under the mutex and wakes the worker; run() turns
 * queued requests into Transfers, drives them together and delivers those that finish. The mutex
 * guards the queue and the stop flag, while the active transfers belong to the worker alone. Each
 * accepted request is delivered once, either when its transfer ends or when the worker winds down.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// One request in flight. libcurl keeps raw pointers to this object and its error buffer, so it
// must stay at one address; that is why it is held by unique_ptr.
struct Transfer {
    CURL* easy = nullptr;
    AsyncPtr<HttpResponse> result;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // With a cap of 100, 90 bytes held and 20 arriving, 110 exceeds the cap and none of the 20
        // are kept.
        if (t->body.size() + bytes > t->maxBody) {
            t->tooLarge = true;
            return 0; // makes libcurl stop the transfer with a write error
        }
        t->body.append(data, bytes);
        return bytes;
    }

    HttpResponse finish(CURLcode code) {
        HttpResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(body);
        // Tested first, because libcurl itself reports the deliberate stop as a mere write error.
        // The body received so far is handed over even with an error.
        if (tooLarge) {
            response.error = "answer larger than " + std::to_string(maxBody) + " bytes";
        } else if (code != CURLE_OK) {
            response.error = curl_easy_strerror(code);
            if (errorText[0]) response.error += std::string(": ") + errorText;
        }
        return response;
    }
};

void initialiseCurlOnce() {
    static std::once_flag once;
    // libcurl's global setup has to precede its other calls and should run once, however many
    // clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct HttpClient::Backend {
    struct Request {
        std::string url;
        AsyncPtr<HttpResponse> result;
    };

    Backend(HttpOptions options, MainThreadQueue& deliverTo) : options_(options), deliverTo_(deliverTo) {
        initialiseCurlOnce();
        multi_ = curl_multi_init();
        // Started last, since run() uses the multi handle at once.
        worker_ = std::thread([this] { run(); });
    }
    ~Backend() {
        // The worker must have ended before the multi handle it uses is destroyed.
        shutdown();
        curl_multi_cleanup(multi_);
    }

    AsyncPtr<HttpResponse> get(std::string url);
    void shutdown();

private:
    void run();
    void startTransfers(std::vector<std::unique_ptr<Transfer>>& active);
    void deliver(AsyncPtr<HttpResponse> result, HttpResponse response);

    HttpOptions options_;
    // Held by reference, so the queue must outlive this object.
    MainThreadQueue& deliverTo_;
    std::mutex mutex_;
    std::vector<Request> queued_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr;
    std::thread worker_;
};

HttpClient::HttpClient(HttpOptions options, MainThreadQueue& deliverTo)
    : backend_(std::make_unique<Backend>(options, deliverTo)) {}

HttpClient::~HttpClient() = default;

AsyncPtr<HttpResponse> HttpClient::get(std::string url) { return backend_->get(std::move(url)); }

void HttpClient::shutdown() { backend_->shutdown(); }

AsyncPtr<HttpResponse> HttpClient::Backend::get(std::string url) {
    auto result = makeAsync<HttpResponse>();
    // Comes before the push, or the worker could end this work before it had begun.
    deliverTo_.beginOutsideWork();  // ended by deliver(), which every request reaches
    {
        std::lock_guard lock(mutex_);
        // Testing the flag and queueing under one lock leaves no gap: a request is either in the
        // queue for the worker's last sweep or refused below.
        if (!stopping_) {
            queued_.push_back({std::move(url), result});
            // Ends the worker's wait in curl_multi_poll() early; this call may be made from
            // another thread.
            curl_multi_wakeup(multi_);
            return result;
        }
    }
    deliver(result, HttpResponse{0, {}, "the HTTP client has shut down"});
    return result;
}

void HttpClient::Backend::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        curl_multi_wakeup(multi_);
    }
    // Joined with the mutex released, because run() needs it to see the flag and to empty the
    // queue.
    if (worker_.joinable()) worker_.join();
}

void HttpClient::Backend::deliver(AsyncPtr<HttpResponse> result, HttpResponse response) {
    // Posted before the outside work is ended, so the queue never counts the work as over while
    // its answer is still to come.
    deliverTo_.post([result = std::move(result), response = std::move(response)]() mutable {
        result->complete(std::move(response));
    });
    deliverTo_.endOutsideWork();
}

void HttpClient::Backend::startTransfers(std::vector<std::unique_ptr<Transfer>>& active) {
    std::vector<Request> requests;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short; get() need not wait while handles are set up.
        requests.swap(queued_);
    }
    for (auto& request : requests) {
        auto t = std::make_unique<Transfer>();
        t->easy = curl_easy_init();
        t->result = std::move(request.result);
        t->maxBody = options_.maxBodyBytes;
        CURL* e = t->easy;
        // libcurl copies the URL, so the request may go away after this loop.
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        // Lets run() get from a finished handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi_, e);
        active.push_back(std::move(t));
    }
}

void HttpClient::Backend::run() {
    CURLM* multi = multi_;
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        startTransfers(active);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Read before the handle is removed, because removal invalidates the message.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, done->easy);
            deliver(done->result, done->finish(code));
            // Must come last: it destroys the Transfer and with it the easy handle that finish()
            // reads.
            std::erase_if(active, [done](const auto& t) { return t.get() == done; });
        }
        // Sleeps until a socket is ready, a timeout of libcurl is due or get() or shutdown() wakes
        // it, for one second at most.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : active) {
        curl_multi_remove_handle(multi, t->easy);
        deliver(t->result, HttpResponse{0, {}, "cancelled: the HTTP client shut down"});
    }
    std::vector<Request> never;
    {
        std::lock_guard lock(mutex_);
        // Requests queued but never started. No more can arrive, since get() refuses them once
        // stopping_ is set.
        never.swap(queued_);
    }
    for (auto& request : never) deliver(request.result, HttpResponse{0, {}, "cancelled: the HTTP client shut down"});
}

} // namespace engine
