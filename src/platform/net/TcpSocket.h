#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "../core/Callback.h"
#include "../core/Object.h"

/// A TCP connection to a server. What happens on it arrives as turns of their own on the event thread, never
/// inside the call that caused it: the connection made, bytes as they come, the server's close, or an error (after
/// which nothing more arrives). The socket holds its listener weakly; closing it ourselves tells the listener
/// nothing, and a closed socket may connect again.
///
///     socket_->onConnected({this, &Link::onConnected}).onData({this, &Link::onData});
///     socket_->connect("127.0.0.1", 4000, 30000);
class TcpSocket : public Object {
public:
    /// A socket on the system's network.
    static Ref<TcpSocket> create();

    /// Drops any earlier connection and connects anew; an error arrives when no connection is made within
    /// `timeoutMs` of real time.
    virtual void connect(const std::string& host, std::uint16_t port, int timeoutMs) = 0;
    /// Queues the bytes for sending; ignored unless connected.
    virtual void send(std::string_view bytes) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;

    TcpSocket& onConnected(WeakCallback<> answer);
    TcpSocket& onData(WeakCallback<const std::string&> answer);
    /// The server closed the connection.
    TcpSocket& onClosed(WeakCallback<> answer);
    /// Why the connection failed: "connection refused", "timed out", "host not found"...
    TcpSocket& onError(WeakCallback<const std::string&> answer);

protected:
    TcpSocket() = default;

    // What an implementation reports, each call from a turn of its own.
    void arriveConnected() const { onConnected_(); }
    void arriveData(const std::string& bytes) const { onData_(bytes); }
    void arriveClosed() const { onClosed_(); }
    void arriveError(const std::string& why) const { onError_(why); }

private:
    WeakCallback<> onConnected_;
    WeakCallback<const std::string&> onData_;
    WeakCallback<> onClosed_;
    WeakCallback<const std::string&> onError_;
};
