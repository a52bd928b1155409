#pragma once

// Private to the platform: the TCP socket on the system's network.

#include <QPointer>
#include <QTcpSocket>
#include <cstdint>

#include "TcpSocket.h"

/// One QTcpSocket a connection. Its signals are taken queued, so that nothing arrives inside our own calls, and
/// each carries the number of its connection, so that nothing from a dropped one arrives at all. A dropped Qt
/// socket may be in the middle of a signal, so it is deleted later; until then it hangs under a parent that the
/// runtime owns, which takes it along at tear-down.
class SystemSocket : public TcpSocket {
public:
    ~SystemSocket() override;

    void connect(const std::string& host, std::uint16_t port, int timeoutMs) override;
    void send(std::string_view bytes) override;
    void close() override;
    bool connected() const override;

private:
    void watch(QTcpSocket& socket, int timeoutMs);
    /// Runs the method as a turn when the signal comes from the current connection.
    void when(std::uint64_t connection, void (SystemSocket::*method)());

    void made();
    void bytesIn();
    void ended();
    void failed();
    void timedOut();
    void drop();

    QPointer<QTcpSocket> socket_;
    std::uint64_t connection_ = 0;
};
