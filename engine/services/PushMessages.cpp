/*
 * Answers each push-message call with a log line; the handlers are left unnamed and dropped, so
 * nothing here can call them.
 */
#include "engine/services/PushMessages.h"

#include "engine/core/Log.h"

namespace engine {

void LoggedPushMessages::setTokenHandler(TokenHandler) {
    logDebug("push messages: token handler registered");
}

void LoggedPushMessages::setMessageHandler(MessageHandler) {
    logDebug("push messages: message handler registered");
}

void LoggedPushMessages::setTokenRegistrationOnInit(bool enabled) {
    // The std::string comes first because + cannot join a literal to the const char* that the
    // condition gives.
    logDebug(std::string("push messages: token registration at start ") + (enabled ? "enabled" : "disabled") +
             " (no push service on this platform)");
}

void LoggedPushMessages::subscribe(std::string_view topic) {
    logDebug("push messages: subscribed to " + std::string(topic) + " (no push service on this platform)");
}

} // namespace engine
