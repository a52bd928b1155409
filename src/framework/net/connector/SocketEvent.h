/*
 * Carries a connection or login event of the socket client together with a `Value`, whose shape
 * depends on the event type. `SocketManager` sends the login reply with `LOGIN`, an object with
 * `msg` with `CONNECTION_LOST`, and the reply's code with `SESSION_MESSAGE_ERROR`.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/Event.h"

/// What the socket client tells about its connection and its messages.
class SocketEvent : public Event {
public:
    explicit SocketEvent(std::string type, Value data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}
    // Copies the whole object, so the clone keeps the type `SocketEvent` and its data; a copy made
    // as a plain `Event` would lose the data.
    std::unique_ptr<Event> clone() const override { return std::make_unique<SocketEvent>(*this); }
    // The data is left out of the text, which matters for `LOGIN`, whose reply can hold a token.
    std::string toString() const {
        auto flag = [](bool b) { return b ? "true" : "false"; };
        return "[SocketEvent type=\"" + type() + "\" bubbles=" + flag(bubbles()) + " cancelable=" + flag(cancelable()) +
               " eventPhase=" + std::to_string(phaseNumber()) + "]";
    }

    const Value& data() const { return data_; }

    static constexpr const char* CONNECTION = "connection";
    static constexpr const char* CONNECTION_LOST = "connection_lost";
    static constexpr const char* CONNECTION_RESUME = "connection_resume";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* LOGOUT = "logout";
    static constexpr const char* LOGIN_ERROR = "login_error";
    static constexpr const char* SESSION_MESSAGE_ERROR = "session_message_error";

private:
    // The phase as a number: 2 at the target, 3 while bubbling, 0 outside a delivery.
    int phaseNumber() const {
        switch (phase()) {
            case Phase::AtTarget: return 2;
            case Phase::Bubbling: return 3;
            default: return 0;
        }
    }

    Value data_;
};
