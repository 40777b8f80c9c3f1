#pragma once
// Helpers shared by the platform and services tests: a scratch folder, captured error log
// lines, and draining the main-thread queue until an asynchronous result arrives.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/testing/ScratchFolder.h"

namespace engine::testing {

// Collects error lines while alive.
class ErrorLog {
public:
    ErrorLog() {
        setLogQuiet(true);
        setLogListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLog() { setLogListener({}); }

    bool contains(const std::string& fragment) const {
        for (const auto& l : lines) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

// Drains the main-thread queue, as frames would, until `done` holds or the deadline passes.
template <class Done>
bool drainUntil(Done done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        mainThread().drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace engine::testing
