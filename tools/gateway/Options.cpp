/*
 * Turns the command line and two environment settings into the options the gateway starts with.
 * Each argument goes through one matcher that strips a known key and checks the value. The signing
 * keys are looked up only after every argument has been accepted, and the tables' folder is worked
 * out last from where the program itself lies. Complaints go to standard error as they are found.
 */
#include "Options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {
const char* USAGE =
    "usage: tavrin-gateway [--port=N] [--state=DIR] [--seed=N] [--faults=SEED]\n"
    "  --port=N     the loopback port to listen on; 0 takes any free one (default)\n"
    "  --state=DIR  where each account's state is kept (default: the current folder)\n"
    "  --seed=N     makes every made-up answer repeatable (default 1)\n"
    "  --faults=SEED  about one answer in ten is delayed, dropped, refused or garbled, as the seed throws it\n"
    "The settings TAVRIN_SECRET_KEY and TAVRIN_CONSUMER_KEY give the signing keys.\n"
    "Prints \"listening on URL\" when it is ready.\n";

// The tables are copied beside the program's folder by the build, as the client's assets are.
std::string tablesFolder() {
    // The link leads to the running program whatever the current folder is: /a/bin/tavrin-gateway
    // gives /a/gateway/tables. It needs Linux's /proc, and read_symlink throws when the link
    // cannot be read.
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "gateway" / "tables").string();
}

bool setting(const char* name, std::string& into) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    if (!value || !*value) {
        std::fprintf(stderr, "tavrin-gateway: the setting %s is missing\n", name);
        return false;
    }
    into = value;
    return true;
}

std::optional<long long> number(std::string_view text) {
    char* end = nullptr;
    // The view need not end in a zero byte, which strtoll relies on, hence the copy. Afterwards
    // `end` must stand on that final zero: "80a" stops at the a and is refused.
    std::string digits(text);
    long long value = std::strtoll(digits.c_str(), &end, 10);
    if (digits.empty() || *end || value < 0) return std::nullopt;
    return value;
}

bool option(std::string_view arg, Options& options) {
    auto after = [&](std::string_view key) -> std::optional<std::string_view> {
        if (arg.substr(0, key.size()) != key) return std::nullopt;
        return arg.substr(key.size());
    };
    if (auto port = after("--port=")) {
        auto value = number(*port);
        if (!value || *value > 65535) return false;
        options.port = static_cast<int>(*value);
    } else if (auto state = after("--state=")) {
        options.config.state = *state;
    } else if (auto faults = after("--faults=")) {
        auto value = number(*faults);
        // Zero is refused here, though --seed accepts it.
        if (!value || *value == 0) return false;
        options.config.faults = static_cast<unsigned>(*value);
    } else if (auto seed = after("--seed=")) {
        auto value = number(*seed);
        if (!value) return false;
        options.config.seed = static_cast<unsigned>(*value);
    } else {
        return false;
    }
    return true;
}
}  // namespace

std::optional<Options> Options::read(int argc, char** argv) {
    Options options;
    options.config.state = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        }
        if (!option(argv[i], options)) {
            std::fprintf(stderr, "tavrin-gateway: cannot use %s\n%s", argv[i], USAGE);
            return std::nullopt;
        }
    }
    bool keys = setting("TAVRIN_SECRET_KEY", options.config.secret);
    // The call stands before `&& keys` so that it runs even when the first key is missing, and
    // both absences are reported in one go.
    keys = setting("TAVRIN_CONSUMER_KEY", options.config.consumerKey) && keys;
    if (!keys) return std::nullopt;
    options.config.tables = tablesFolder();
    return options;
}
