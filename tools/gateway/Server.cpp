#include "Server.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>

#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "PracticeHooks.h"

namespace {
const char* LOOPBACK = "127.0.0.1";
// A connection holds its worker for as long as it stays open, idle ones too, and an answer held back holds its worker
// for the whole hold, even once the client has given up on it (a dropped command, sent up to six times, holds one
// for two minutes each time). A client keeps at most six connections open: the workers outnumber those of several
// clients and their held answers together, so that a new connection never waits for a worker. Idle connections
// are kept for the server's default time: closing them sooner gains nothing when a client keeps six, and in trials
// it stalled some starts by a few hundred milliseconds.
constexpr std::size_t WORKERS = 128;
// How often a connection waiting for its next request looks whether the server is stopping.
constexpr int STOP_CHECK_MS = 50;
constexpr std::size_t READ_CHUNK = 4096;
constexpr int LENGTH_REQUIRED = 411;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

// A body whose length its head states, so that one too long is refused from the head: a body in chunks or
// running to the end of the connection could go on without end.
bool statesItsLength(const httplib::Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding");
}

// What is refused from its head alone, before any of its body is read: a method its path does not take, a body
// of no stated length and one in an HTTP coding, which could unpack to any size (the gateway's own bodies are
// zlib streams in themselves). The server refuses a stated length over the limit by itself.
bool refusedUnread(const Routes& routes, const httplib::Request& request, httplib::Response& response) {
    if (routes.refuseMethod(request, response)) return true;
    if (request.method == "POST" && !statesItsLength(request))
        response.status = LENGTH_REQUIRED;
    else if (request.has_header("Content-Encoding"))
        response.status = UNSUPPORTED_MEDIA_TYPE;
    else
        return false;
    return true;
}

int millis(time_t seconds, time_t micros) { return static_cast<int>(seconds * 1000 + micros / 1000); }

std::string numericAddress(const sockaddr_storage& address, socklen_t size, int& port) {
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "";
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    port = std::atoi(service);
    return host;
}

// One connection as the server reads and writes it. What the server writes is gathered and goes out in one write
// once the answer is done, or before the server waits to read more (as after "100 Continue"): the library writes a
// head and its body separately, and a kept connection then held the body back until the client acknowledged the
// head, tens of milliseconds for each command.
class Connection : public httplib::Stream {
public:
    Connection(int socket, int readTimeoutMs, int writeTimeoutMs)
        : socket_(socket), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

    /// Waits up to `idleMs` for the next request to begin; false when none came or `stopping` said so first. A
    /// connection that the client closed counts as begun: reading it finds the end.
    bool awaitRequest(int idleMs, const std::function<bool()>& stopping) const {
        if (position_ < in_.size()) return true;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(idleMs);
        while (!stopping()) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            if (ready(POLLIN, std::min<int>(static_cast<int>(left.count()), STOP_CHECK_MS))) return true;
        }
        return false;
    }

    /// Sends what was gathered; false when the connection broke or the client stopped reading for too long.
    bool flush() {
        std::size_t sent = 0;
        while (!broken_ && sent < out_.size()) {
            if (!ready(POLLOUT, writeTimeoutMs_)) {
                broken_ = true;
                break;
            }
            ssize_t n = ::send(socket_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                broken_ = true;
        }
        out_.clear();
        return !broken_;
    }

    bool is_readable() const override { return position_ < in_.size() || ready(POLLIN, readTimeoutMs_); }
    bool is_writable() const override { return !broken_; }

    ssize_t read(char* data, size_t size) override {
        if (!flush()) return -1;
        if (position_ == in_.size()) {
            if (!ready(POLLIN, readTimeoutMs_)) return -1;
            in_.resize(READ_CHUNK);
            ssize_t n = ::recv(socket_, in_.data(), in_.size(), 0);
            in_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            position_ = 0;
            if (n <= 0) return n;
        }
        std::size_t count = std::min(size, in_.size() - position_);
        std::copy_n(in_.data() + position_, count, data);
        position_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (broken_) return -1;
        out_.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ip = numericAddress(address, size, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ip = numericAddress(address, size, port);
    }
    socket_t socket() const override { return socket_; }

private:
    // Whether the socket is ready for `events` within `ms`; a closed or failed connection is ready, so that the
    // read or write that follows finds out.
    bool ready(short events, int ms) const {
        pollfd watched{socket_, events, 0};
        int n;
        do n = ::poll(&watched, 1, ms);
        while (n < 0 && errno == EINTR);
        return n > 0;
    }

    int socket_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::string in_;
    std::size_t position_ = 0;
    std::string out_;
    bool broken_ = false;
};

// The library's server, serving each connection through a `Connection` with Nagle's algorithm off: an answer is
// one write, and it goes at once.
class OneWriteServer : public httplib::Server {
public:
    // The library listens with room for only five connections not yet accepted, and a connection past them waits a
    // second for its next try: more than one client opening its six at once would meet that.
    void widenBacklog() {
        if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        bool served = serve(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    // Requests one after another on the kept connection, as the library's own loop takes them: up to its count, each
    // within its idle time of the last, the last answered with "Connection: close".
    bool serve(socket_t socket) {
        Connection connection(socket, millis(read_timeout_sec_, read_timeout_usec_),
                              millis(write_timeout_sec_, write_timeout_usec_));
        auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
        bool served = false;
        for (std::size_t left = keep_alive_max_count_;
             left > 0 && connection.awaitRequest(millis(keep_alive_timeout_sec_, 0), stopping); --left) {
            bool closed = false;
            served = process_request(connection, left == 1, closed, nullptr);
            served = connection.flush() && served;
            if (!served || closed) break;
        }
        return served;
    }
};
}  // namespace

Server::Server(const GatewayConfig& config)
    : gateway_(config), http_(std::make_unique<OneWriteServer>()), routes_(*http_) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    http_->set_payload_max_length(Gateway::LONGEST_REQUEST);
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return refusedUnread(routes_, request, response) ? httplib::Server::HandlerResponse::Handled
                                                         : httplib::Server::HandlerResponse::Unhandled;
    });
    routes_.post("/gateway", [this](const httplib::Request& request, httplib::Response& response) {
        auto answer = gateway_.answer(request.get_header_value("Authorization"), request.body);
        if (answer.holdMs > 0) gateway_.practice().hold(answer.holdMs);
        response.status = answer.status;
        // A body promised and never written: the client sees the connection break.
        if (answer.cut)
            return response.set_content_provider(1, "application/octet-stream",
                                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        if (!answer.body.empty()) response.set_content(answer.body, "application/octet-stream");
    });
    servePracticeHooks(routes_, gateway_);
}

Server::~Server() { stop(); }

int Server::bind(int port) {
    if (port == 0)
        port_ = http_->bind_to_any_port(LOOPBACK);
    else
        port_ = http_->bind_to_port(LOOPBACK, port) ? port : -1;
    static_cast<OneWriteServer&>(*http_).widenBacklog();
    return port_;
}

void Server::run() { http_->listen_after_bind(); }

bool Server::running() const { return http_->is_running(); }

void Server::stop() {
    gateway_.practice().stop();
    http_->stop();
}

std::string Server::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gateway"; }
