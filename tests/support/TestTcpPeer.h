#pragma once

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/EventPump.h"

/// A server for one TCP connection on the loopback, on a port of the system's choosing. It runs on the test's own
/// thread: every wait pumps the event loop, so the client's side moves while the peer waits for it.
class TestTcpPeer {
public:
    TestTcpPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("no socket for the test peer");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the test peer cannot listen");
        port_ = ntohs(address.sin_port);
        nonBlocking(listener_);
    }
    ~TestTcpPeer() {
        closeConnection();
        if (listener_ >= 0) ::close(listener_);
    }
    TestTcpPeer(const TestTcpPeer&) = delete;
    TestTcpPeer& operator=(const TestTcpPeer&) = delete;

    std::uint16_t port() const { return port_; }

    /// Takes the client's connection once it comes.
    bool accept(int patienceMs) {
        bool taken = EventPump::runUntil(
            [&] {
                connection_ = ::accept(listener_, nullptr, nullptr);
                return connection_ >= 0;
            },
            patienceMs);
        if (!taken) return false;
        nonBlocking(connection_);
        int on = 1;
        // Each write leaves at once, so that the client sees the pieces the test cuts.
        ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return true;
    }

    /// Reads until `received` holds at least `count` bytes; false when they do not come in time.
    bool receive(std::size_t count, int patienceMs) {
        return EventPump::runUntil(
            [&] {
                char buffer[4096];
                ssize_t got;
                while ((got = ::recv(connection_, buffer, sizeof buffer, 0)) > 0)
                    received.append(buffer, static_cast<std::size_t>(got));
                return received.size() >= count;
            },
            patienceMs);
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t sent = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                throw std::runtime_error("the test peer lost its client");
            if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    void closeConnection() {
        if (connection_ >= 0) ::close(connection_);
        connection_ = -1;
    }

    std::string received;

private:
    static void nonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

    int listener_ = -1;
    int connection_ = -1;
    std::uint16_t port_ = 0;
};
