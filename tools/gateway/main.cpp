// The practice gateway: answers the client's signed commands from readable tables, keeping each account's state
// in its state folder. It listens on the loopback interface only.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <httplib.h>

namespace {
struct Options {
    int port = 0;
    std::string state = ".";
    unsigned seed = 1;
};

void usage() {
    std::puts(
        "usage: tavrin-gateway [--port=N] [--state=DIR] [--seed=N]\n"
        "  --port=N     the loopback port to listen on; 0 takes any free one (default)\n"
        "  --state=DIR  where each account's state is kept (default: the current folder)\n"
        "  --seed=N     makes every random answer repeatable (default 1)\n"
        "Prints \"listening on URL\" when it is ready.");
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view key) { return a.substr(key.size()); };
        if (a == "--help") {
            usage();
            std::exit(0);
        } else if (a.rfind("--port=", 0) == 0) {
            options.port = std::atoi(std::string(value("--port=")).c_str());
        } else if (a.rfind("--state=", 0) == 0) {
            options.state = value("--state=");
        } else if (a.rfind("--seed=", 0) == 0) {
            options.seed = static_cast<unsigned>(std::strtoul(std::string(value("--seed=")).c_str(), nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    httplib::Server server;
    // Nothing is answered until the signed protocol is in: every command is refused as unsigned.
    server.Post("/gateway", [](const httplib::Request&, httplib::Response& reply) { reply.status = 403; });
    int port = options.port > 0 ? (server.bind_to_port("127.0.0.1", options.port) ? options.port : -1)
                                : server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "cannot listen on port %d\n", options.port);
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d/gateway\n", port);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
