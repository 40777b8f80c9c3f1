#pragma once
// The fixed answers by path the HTTP client and remote configuration tests ask the loopback
// server for.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "engine/testing/LoopbackServer.h"

namespace engine::testing {

inline LoopbackServer::Handler fixedAnswers() {
    // "/together/<n>/<id>" answers only once n such requests have arrived, so it passes
    // only when the client really has them in flight at the same time.
    auto together = std::make_shared<std::atomic<int>>(0);
    return [together](const LoopbackExchange& exchange) {
        const std::string& path = exchange.target();
        if (path == "/hello") exchange.reply(200, "hello from loopback");
        else if (path == "/missing") exchange.reply(404, "not here");
        else if (path == "/big") exchange.reply(200, std::string(2000, 'b'));
        else if (path == "/redirect") exchange.reply(302, "", "Location: /hello\r\n");
        else if (path == "/config") exchange.reply(200, R"({"update_screen": "#a3.0.0#", "level": 3, "on": true})");
        else if (path == "/config-nested") exchange.reply(200, R"({"a": {"b": 1}})");
        else if (path == "/redirect-file") exchange.reply(302, "", "Location: file:///etc/passwd\r\n");
        else if (path == "/silent") exchange.holdUntilTheClientLeaves();
        else if (path.starts_with("/together/")) {
            const int wanted = std::stoi(path.substr(10));
            ++*together;
            const bool all = exchange.waitUntil([&] { return *together >= wanted; }, std::chrono::seconds(10));
            exchange.reply(all ? 200 : 503, path.substr(path.rfind('/') + 1));
        }
    };
}

} // namespace engine::testing
