/*
 * Makes a SystemSocket behind the TcpSocket interface and stores the listener's answers; setting
 * an answer again replaces the earlier one, and the setters return the socket for chaining.
 */
#include "TcpSocket.h"

#include "SystemSocket.h"

Ref<TcpSocket> TcpSocket::create() { return make<SystemSocket>(); }

TcpSocket& TcpSocket::onConnected(WeakCallback<> answer) {
    onConnected_ = std::move(answer);
    return *this;
}

TcpSocket& TcpSocket::onData(WeakCallback<const std::string&> answer) {
    onData_ = std::move(answer);
    return *this;
}

TcpSocket& TcpSocket::onClosed(WeakCallback<> answer) {
    onClosed_ = std::move(answer);
    return *this;
}

TcpSocket& TcpSocket::onError(WeakCallback<const std::string&> answer) {
    onError_ = std::move(answer);
    return *this;
}
