#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PushMessage {
    std::string from; // the sender of the message
    std::map<std::string, std::string> data;
};

// Push messages: a registration token for this install, messages, and topic subscriptions.
// Each handler also gets the name of the service part that raised it.
class PushMessages {
public:
    using TokenHandler = std::function<void(std::string_view sender, std::string_view token)>;
    using MessageHandler = std::function<void(std::string_view sender, const PushMessage& message)>;

    virtual ~PushMessages() = default;
    virtual void setTokenHandler(TokenHandler handler) = 0;
    virtual void setMessageHandler(MessageHandler handler) = 0;
    virtual void setTokenRegistrationOnInit(bool enabled) = 0;
    virtual void subscribe(std::string_view topic) = 0;
};

// Desktop: there is no push service to reach, so registration and subscriptions are only
// logged, and no token or message ever arrives.
class LoggedPushMessages : public PushMessages {
public:
    void setTokenHandler(TokenHandler handler) override;
    void setMessageHandler(MessageHandler handler) override;
    void setTokenRegistrationOnInit(bool enabled) override;
    void subscribe(std::string_view topic) override;
};

} // namespace engine
