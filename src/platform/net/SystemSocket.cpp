/*
 * Carries one TcpSocket over a succession of Qt sockets. connect() drops the old one, makes a new
 * one and has watch() wire its signals to relays; these go through when(), which discards what
 * belongs to an earlier connection and runs the handler as a turn. Handlers that end the
 * connection call drop() before they tell the listener, so the listener may connect again from its
 * answer.
 */
#include "SystemSocket.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "../core/Runtime.h"

namespace {
// Holds the Qt sockets of this runtime, those waiting to be deleted included.
class SocketParent : public Object {
public:
    SocketParent() {
        if (!QCoreApplication::instance()) throw MissingError("a socket needs a running event loop");
    }
    QObject& parent() { return *parent_; }

private:
    std::unique_ptr<QObject> parent_ = std::make_unique<QObject>();
};

std::string errorText(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError: return "connection refused";
        case QAbstractSocket::HostNotFoundError: return "host not found";
        case QAbstractSocket::SocketTimeoutError: return "timed out";
        case QAbstractSocket::RemoteHostClosedError: return "connection closed by the server";
        case QAbstractSocket::NetworkError: return "network unreachable";
        case QAbstractSocket::SocketAccessError: return "not allowed";
        default: return "no connection";
    }
}
}  // namespace

SystemSocket::~SystemSocket() { drop(); }

void SystemSocket::connect(const std::string& host, std::uint16_t port, int timeoutMs) {
    drop();
    auto* socket = new QTcpSocket(&Runtime::current().single<SocketParent>().parent());  // owned by the parent
    socket_ = socket;
    watch(*socket, timeoutMs);
    socket->connectToHost(QString::fromStdString(host), port);
}

void SystemSocket::watch(QTcpSocket& socket, int timeoutMs) {
    // drop() raises the number too: on a fresh socket, connect() goes from 0 to 1 there and to 2
    // here. The relays carry 2, and a later close() makes it 3, so a signal still queued is
    // ignored.
    std::uint64_t connection = ++connection_;
    Weak<SystemSocket> self(this);
    auto relay = [self, connection](void (SystemSocket::*method)()) {
        return [self, connection, method] {
            // The weak reference lets the socket die while signals are queued; the lock keeps it
            // alive until the handler returns.
            if (Ref<SystemSocket> alive = self.lock()) alive->when(connection, method);
        };
    };
    QObject::connect(&socket, &QTcpSocket::connected, &socket, relay(&SystemSocket::made), Qt::QueuedConnection);
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, relay(&SystemSocket::bytesIn), Qt::QueuedConnection);
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, relay(&SystemSocket::ended), Qt::QueuedConnection);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket, relay(&SystemSocket::failed), Qt::QueuedConnection);
    if (timeoutMs <= 0) return;
    auto* timer = new QTimer(&socket);  // owned by the socket
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &socket, relay(&SystemSocket::timedOut));
    // The limit covers connecting alone. This stop is direct, not queued, so the timer cannot fire
    // between the connection and made().
    QObject::connect(&socket, &QTcpSocket::connected, timer, &QTimer::stop);
    timer->start(timeoutMs);
}

void SystemSocket::when(std::uint64_t connection, void (SystemSocket::*method)()) {
    if (connection != connection_ || !socket_) return;
    Runtime::current().turn([&] { (this->*method)(); });
}

void SystemSocket::send(std::string_view bytes) {
    if (connected()) socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void SystemSocket::close() { drop(); }

bool SystemSocket::connected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

void SystemSocket::made() {
    if (connected()) arriveConnected();
}

void SystemSocket::bytesIn() {
    // One read takes all that is buffered, so a further readyRead already queued may find nothing,
    // and no empty piece is reported.
    QByteArray bytes = socket_->readAll();
    if (!bytes.isEmpty()) arriveData(bytes.toStdString());
}

void SystemSocket::ended() {
    // What came just before the close is still read.
    bytesIn();
    if (!socket_) return;
    drop();
    arriveClosed();
}

void SystemSocket::failed() {
    // The server's close is told by the disconnection that follows.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError) return;
    // Read before drop(), which clears socket_.
    std::string why = errorText(socket_->error());
    drop();
    arriveError(why);
}

void SystemSocket::timedOut() {
    if (connected()) return;
    drop();
    arriveError(errorText(QAbstractSocket::SocketTimeoutError));
}

void SystemSocket::drop() {
    ++connection_;
    if (!socket_) return;
    QPointer<QTcpSocket> socket = socket_;
    socket_ = nullptr;
    // Cutting the signals first keeps abort() from reporting a disconnection. The timer's own
    // connection remains until the socket is deleted, but its old number makes when() ignore it.
    // abort() also discards bytes not yet written out.
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}
