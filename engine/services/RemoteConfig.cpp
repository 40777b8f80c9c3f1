/*
 * Keeps two maps of text values: a successful fetch fills one, activate copies it over the other,
 * and stringValue reads only that second one. Web answers, file reads and the empty source all end
 * in State::take, which parses the text, records the outcome and logs a failure. Pending answers
 * hold the state weakly, so one that arrives after the object is gone is dropped and its result
 * never completes.
 */
#include "engine/services/RemoteConfig.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/text/Json.h"
#include "engine/platform/FileText.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Gives the shortest text that reads back as the same double, whatever the locale: 3.0 becomes "3"
// and 0.1 stays "0.1". That form always fits the buffer.
std::string numberText(double n) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, r.ptr);
}

// Throws JsonError when the text is no flat JSON object.
Values parseValues(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte order mark, which JSON lets a
    // reader skip: refused, it would be an error at "line 1, column 1" of an unseen mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const JsonValue root = parseJson(text);
    Values values;
    for (const auto& member : root.asObject()) {
        const JsonValue& v = member.value;
        if (v.isString()) values[member.key] = v.asString();
        else if (v.isNumber()) values[member.key] = numberText(v.asNumber());
        else if (v.isBool()) values[member.key] = v.asBool() ? "true" : "false";
        else throw JsonError("value of \"" + member.key + "\" is not a string, number or boolean");
    }
    return values;
}

// Matches case and looks only at the start; fetch takes any other non-empty source as a file path.
bool isWebAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

} // namespace

struct DesktopRemoteConfig::State {
    FetchStatus status = FetchStatus::Pending;
    // Empty until a fetch first succeeds, so nothing is answered from the cache before then.
    std::optional<std::chrono::steady_clock::time_point> fetchedAt;
    Values fetched;
    Values active;
    // Set by each successful take, even when the values equal the old ones, and cleared by
    // activate.
    bool fetchedIsNew = false;

    // A missing text means the source could not be read, and failure then says why. A failure
    // leaves fetchedAt alone, so an earlier success can still answer a later fetch from the cache.
    FetchStatus take(std::string source, const std::optional<std::string>& text, const std::string& failure) {
        if (source.empty()) source = "an empty source";
        if (!text) {
            logError("remote configuration from " + source + " failed: " + failure);
            return status = FetchStatus::Failure;
        }
        try {
            // Assigned only once the whole text has parsed: a throw halfway leaves the earlier
            // values, their time and the new mark as they were.
            fetched = parseValues(*text);
        } catch (const JsonError& e) {
            logError("remote configuration from " + source + " is unreadable: " + e.what());
            return status = FetchStatus::Failure;
        }
        fetchedAt = std::chrono::steady_clock::now();
        fetchedIsNew = true;
        return status = FetchStatus::Success;
    }
};

DesktopRemoteConfig::DesktopRemoteConfig(std::string source, HttpClient& http, MainThreadQueue& queue)
    : source_(std::move(source)), http_(http), queue_(queue), state_(std::make_shared<State>()) {}

AsyncPtr<FetchStatus> DesktopRemoteConfig::fetch(std::chrono::seconds cacheExpiration) {
    auto result = makeAsync<FetchStatus>();
    const auto now = std::chrono::steady_clock::now();
    // With an expiration of 60 s, a call 59 s after the last good answer ends here and one at 60 s
    // reads the source again. Zero always reads anew.
    if (state_->fetchedAt && now - *state_->fetchedAt < cacheExpiration) {
        state_->status = FetchStatus::Success;
        queue_.post([result] { result->complete(FetchStatus::Success); });
        return result;
    }
    state_->status = FetchStatus::Pending;
    std::weak_ptr<State> weak = state_;
    if (isWebAddress(source_)) {
        http_.get(source_)->then([weak, result, source = source_](const HttpResponse& response) {
            const auto state = weak.lock();
            if (!state) return;
            // Without a transport error the server did answer, so its status is the reason. The
            // text is used only when the response is not ok.
            const std::string failure = response.error.empty()
                                            ? "HTTP status " + std::to_string(response.status)
                                            : response.error;
            result->complete(state->take(source, response.ok() ? std::optional(response.body) : std::nullopt, failure));
        });
    } else if (source_.empty()) {
        queue_.post([weak, result] {
            if (const auto state = weak.lock()) result->complete(state->take("", std::nullopt, "no source configured"));
        });
    } else {
        // Begun before the thread starts and ended after it has posted, so the read is at every
        // moment either counted as outside work or already queued.
        queue_.beginOutsideWork();
        readers_.emplace_back([this, weak, result, source = source_] {
            FileText read = readWholeFile(source, kMaxFileBytes, kFileReadWait, &stopReading_);
            // The reader thread never touches the state itself; it only posts, which is why State
            // needs no lock.
            queue_.post([weak, result, source, read = std::move(read)] {
                const auto state = weak.lock();
                if (!state) return;
                result->complete(state->take(source, read.ok() ? std::optional(read.text) : std::nullopt, read.error));
            });
            queue_.endOutsideWork();
        });
    }
    return result;
}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    // The flag must come before the joins, or each could last as long as the read's own time
    // limit. The joins also keep this alive for the readers, which use queue_ and stopReading_.
    stopReading_ = true;
    for (auto& reader : readers_) reader.join();
}

AsyncPtr<bool> DesktopRemoteConfig::activate() {
    auto result = makeAsync<bool>();
    std::weak_ptr<State> weak = state_;
    queue_.post([weak, result] {
        // Looks at the state when the queue runs, not at the call, so a fetch that finishes in
        // between is activated too.
        const auto state = weak.lock();
        if (!state) return;
        const bool changed = state->fetchedIsNew;
        // Replaces the whole map: a key the new answer lacks is no longer active.
        if (changed) state->active = state->fetched;
        state->fetchedIsNew = false;
        result->complete(changed);
    });
    return result;
}

FetchStatus DesktopRemoteConfig::lastFetchStatus() const { return state_->status; }

std::string DesktopRemoteConfig::stringValue(std::string_view key) const {
    // A missing key and a key whose value is empty look the same to the caller.
    const auto it = state_->active.find(key);
    return it == state_->active.end() ? std::string() : it->second;
}

} // namespace engine
