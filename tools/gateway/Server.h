#pragma once

#include <memory>
#include <string>

#include "Gateway.h"
#include "Routes.h"

namespace httplib {
class Server;
}

/// The gateway on a loopback HTTP server: commands at /gateway, the practice hooks at /practice/. A request that
/// breaks HTTP's own rules is answered with the client error that names its fault, most of them before its body
/// is read. Each answer goes out whole in one write, at once.
class Server {
public:
    explicit Server(const GatewayConfig& config);
    ~Server();

    /// Binds 127.0.0.1:`port`, or any free port for 0; returns the port, or -1 when it cannot.
    int bind(int port);
    /// Serves until `stop`.
    void run();
    /// Whether `run` is accepting requests yet.
    bool running() const;
    /// Lets held answers go and ends `run` once it accepts requests; safe from any thread.
    void stop();
    std::string url() const;

private:
    Gateway gateway_;
    std::unique_ptr<httplib::Server> http_;
    Routes routes_;
    int port_ = -1;
};
