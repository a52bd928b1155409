// The practice gateway: answers the client's signed commands from readable tables, keeping each account's state
// in its state folder. It listens on the loopback interface only.

#include <cstdio>
#include <exception>

#include "Options.h"
#include "Server.h"

int main(int argc, char** argv) {
    auto options = Options::read(argc, argv);
    if (!options) return 2;
    try {
        Server server(options->config);
        if (server.bind(options->port) <= 0) {
            std::fprintf(stderr, "tavrin-gateway: cannot listen on port %d\n", options->port);
            return 1;
        }
        std::printf("listening on %s\n", server.url().c_str());
        std::fflush(stdout);
        server.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-gateway: %s\n", e.what());
        return 1;
    }
    return 0;
}
