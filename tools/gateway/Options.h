#pragma once

#include <optional>
#include <string>

#include "Gateway.h"

/// The gateway's command line and settings.
struct Options {
    int port = 0;
    GatewayConfig config;

    /// Reads the arguments and the signing settings; prints the usage and exits for --help. On a mistake it says
    /// what is wrong on standard error and gives nothing.
    static std::optional<Options> read(int argc, char** argv);
};
