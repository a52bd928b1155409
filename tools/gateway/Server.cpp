#include "Server.h"

#include <httplib.h>

#include "PracticeHooks.h"

namespace {
const char* LOOPBACK = "127.0.0.1";
// Held answers (delays and drops) each keep a worker, and the client resends a dropped command several times.
constexpr std::size_t WORKERS = 32;
}  // namespace

Server::Server(const GatewayConfig& config) : gateway_(config), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    http_->Post("/gateway", [this](const httplib::Request& request, httplib::Response& response) {
        auto answer = gateway_.answer(request.get_header_value("Authorization"), request.body);
        if (answer.holdMs > 0) gateway_.practice().hold(answer.holdMs);
        response.status = answer.status;
        // A body promised and never written: the client sees the connection break.
        if (answer.cut)
            return response.set_content_provider(1, "application/octet-stream",
                                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        if (!answer.body.empty()) response.set_content(answer.body, "application/octet-stream");
    });
    servePracticeHooks(*http_, gateway_);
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
