#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class HttpClient;

enum class FetchStatus { Success, Failure, Pending };

// Remote configuration: string values by key that operators change without an update.
// A fetch brings values in; activate makes the fetched values the ones read. Results
// complete on the main thread.
class RemoteConfig {
public:
    // What the mobile services use when the caller names no expiration: twelve hours.
    static constexpr std::chrono::seconds defaultCacheExpiration{12 * 60 * 60};

    virtual ~RemoteConfig() = default;
    // A fetch younger than cacheExpiration is answered from the cache, without the network.
    virtual AsyncPtr<FetchStatus> fetch(std::chrono::seconds cacheExpiration) = 0;
    // Completes with true when fetched values became active, false when there was nothing new.
    virtual AsyncPtr<bool> activate() = 0;
    // Pending while a fetch runs (and before the first one); then its outcome.
    virtual FetchStatus lastFetchStatus() const = 0;
    // The active value of the key, or "" when it has none.
    virtual std::string stringValue(std::string_view key) const = 0;
};

// Desktop: a JSON object of key/values, from an http(s) address through the HTTP client,
// or from a local file for any other source text. Numbers and booleans read as their text;
// a nested value or an unreadable answer fails the fetch (with an error log line) and
// keeps the values held so far.
//
// Whatever the source, it is read off the main thread: a file is read on a thread of its
// own, up to kMaxFileBytes and for at most kFileReadWait, so a slow disk or a pipe that
// never ends cannot freeze a frame.
class DesktopRemoteConfig : public RemoteConfig {
public:
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::chrono::seconds kFileReadWait{10};

    DesktopRemoteConfig(std::string source, HttpClient& http, MainThreadQueue& queue = mainThread());
    // Ends file reads under way, and waits for their threads.
    ~DesktopRemoteConfig() override;
    AsyncPtr<FetchStatus> fetch(std::chrono::seconds cacheExpiration) override;
    AsyncPtr<bool> activate() override;
    FetchStatus lastFetchStatus() const override;
    std::string stringValue(std::string_view key) const override;

private:
    struct State;
    std::string source_;
    HttpClient& http_;
    MainThreadQueue& queue_;
    // Shared with answers still on their way, which must not outlive it unnoticed.
    std::shared_ptr<State> state_;
    std::atomic<bool> stopReading_ = false;
    std::vector<std::thread> readers_;
};

} // namespace engine
