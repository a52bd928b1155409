#include "Server.h"

#include <httplib.h>

#include "PracticeHooks.h"

namespace {
const char* LOOPBACK = "127.0.0.1";
// Held answers (delays and drops) each keep a worker, and the client resends a dropped command several times. A
// connection the client keeps open holds its worker too, and on a first start the client opens one for each of the
// tables at once: with fewer workers, the tables left over wait for an idle connection to time out, and that
// timeout then closes the very connections the next command goes out on.
constexpr std::size_t WORKERS = 128;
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
}  // namespace

Server::Server(const GatewayConfig& config)
    : gateway_(config), http_(std::make_unique<httplib::Server>()), routes_(*http_) {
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
    return port_;
}

void Server::run() { http_->listen_after_bind(); }

bool Server::running() const { return http_->is_running(); }

void Server::stop() {
    gateway_.practice().stop();
    http_->stop();
}

std::string Server::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gateway"; }
