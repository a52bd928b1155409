#pragma once

#include <functional>

/// The bridge between the system's event loop and the runtime's turns. Replies, loads and decodes arrive through
/// the event loop; tests and the headless driver pump it here, giving work in flight a moment of real time.
class EventPump {
public:
    /// Runs the event loop until `done` answers true or `timeoutMs` of real time have passed. True when done.
    static bool runUntil(const std::function<bool()>& done, int timeoutMs);
    /// Runs the event loop for `ms` of real time.
    static void runFor(int ms);

    /// Runs `work` as a turn of its own on the event thread, after the current one. Call on the event thread only;
    /// what the work holds is let go with the runtime if it has not run by then.
    static void later(std::function<void()> work);
};
