#pragma once

#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.h"

/// The client of a lasting connection to a game server: logs in, sends framed messages and routes their replies.
class SocketManager : public EventDispatcher {
public:
    /// The one instance, made at first use.
    static SocketManager& instance();

    std::string host;
    std::uint16_t port = 0;
};
