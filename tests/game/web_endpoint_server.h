#pragma once
// The game's web endpoint as a test sees it: a loopback server that records the target of
// every request and answers each with the body set last.
#include <mutex>
#include <string>
#include <vector>

#include "engine/testing/LoopbackServer.h"

namespace talune::testing {

class WebEndpointServer {
public:
    std::string address() const { return server_.url(); }

    void answerWith(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    std::vector<std::string> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    void answer(const engine::LoopbackExchange& exchange) {
        std::string body;
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(exchange.target());
            body = body_;
        }
        exchange.reply(200, body);
    }

    mutable std::mutex mutex_;
    std::string body_;
    std::vector<std::string> targets_;
    // Last: stopped, with every answer done, before what the answers use goes.
    engine::LoopbackServer server_{[this](const engine::LoopbackExchange& exchange) { answer(exchange); }};
};

} // namespace talune::testing
