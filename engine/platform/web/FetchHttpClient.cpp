// The HTTP client in the browser: every GET goes through the page's fetch machinery, whose
// callbacks arrive on the main thread between frames; the answers still go through the
// main-thread queue, so they complete at the start of a frame as on the desktop.
#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

struct HttpClient::Backend {
    struct Transfer {
        Backend* owner = nullptr;
        AsyncPtr<HttpResponse> result;
        emscripten_fetch_t* fetch = nullptr;
    };

    Backend(HttpOptions options, MainThreadQueue& deliverTo) : options_(options), deliverTo_(deliverTo) {}
    ~Backend() { shutdown(); }

    AsyncPtr<HttpResponse> get(std::string url) {
        auto result = makeAsync<HttpResponse>();
        deliverTo_.beginOutsideWork();  // ended by deliver(), which every request reaches
        if (stopping_) {
            deliver(result, HttpResponse{0, {}, "the HTTP client has shut down"});
            return result;
        }
        auto* transfer = new Transfer{this, result, nullptr};
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(options_.totalTimeout.count());
        attr.userData = transfer;
        attr.onsuccess = &Backend::finished;
        attr.onerror = &Backend::finished;
        attr.onprogress = &Backend::progressed;
        active_.push_back(transfer);
        transfer->fetch = emscripten_fetch(&attr, url.c_str());
        return result;
    }

    void shutdown() {
        if (stopping_) return;
        stopping_ = true;
        for (Transfer* t : std::vector<Transfer*>(active_)) end(t, HttpResponse{0, {}, "cancelled: the HTTP client shut down"});
    }

private:
    static void finished(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t) return;  // closed by end(), which has answered already
        const std::size_t limit = t->owner->options_.maxBodyBytes;
        if (fetch->numBytes > limit) {
            t->owner->end(t, HttpResponse{fetch->status, {}, "answer larger than " + std::to_string(limit) + " bytes"});
            return;
        }
        HttpResponse response;
        response.status = fetch->status;
        response.body.assign(fetch->data ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
        if (fetch->status == 0) response.error = "no answer: the request failed, timed out or was refused by the browser";
        t->owner->end(t, std::move(response));
    }

    // An answer announced beyond the limit is cut off with an error rather than filling memory.
    static void progressed(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t) return;
        const std::size_t limit = t->owner->options_.maxBodyBytes;
        if (fetch->totalBytes <= limit) return;
        t->owner->end(t, HttpResponse{fetch->status, {}, "answer larger than " + std::to_string(limit) + " bytes"});
    }

    void end(Transfer* t, HttpResponse response) {
        std::erase(active_, t);
        t->fetch->userData = nullptr;  // the close below reports a running transfer as failed
        emscripten_fetch_close(t->fetch);
        deliver(std::move(t->result), std::move(response));
        delete t;
    }

    void deliver(AsyncPtr<HttpResponse> result, HttpResponse response) {
        deliverTo_.post([result = std::move(result), response = std::move(response)]() mutable {
            result->complete(std::move(response));
        });
        deliverTo_.endOutsideWork();
    }

    HttpOptions options_;
    MainThreadQueue& deliverTo_;
    std::vector<Transfer*> active_;
    bool stopping_ = false;
};

HttpClient::HttpClient(HttpOptions options, MainThreadQueue& deliverTo)
    : backend_(std::make_unique<Backend>(options, deliverTo)) {}

HttpClient::~HttpClient() = default;

AsyncPtr<HttpResponse> HttpClient::get(std::string url) { return backend_->get(std::move(url)); }

void HttpClient::shutdown() { backend_->shutdown(); }

} // namespace engine
