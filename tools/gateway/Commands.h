#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Accounts.h"
#include "Packing.h"
#include "Tables.h"

/// The commands the gateway answers, each reply {code, data}. A successful reply's data is an object that echoes
/// the request's `packetId`; a refusal carries a code of cfg_error.
class Commands {
public:
    static constexpr int OK = 200;
    static constexpr int UNKNOWN_COMMAND = 1000;
    static constexpr int BAD_ARGUMENTS = 1003;

    Commands(const Tables& tables, Accounts& accounts) : tables_(tables), accounts_(accounts) {}

    /// Runs a checked request; `account` is whose token signed it ("" for unsigned requests and the login).
    nlohmann::json run(const Envelope& request, const std::string& account, long long nowMs);

    static nlohmann::json success(const Envelope& request, nlohmann::json data);
    static nlohmann::json refusal(const Envelope& request, int code);

private:
    nlohmann::json login(const Envelope& request);
    nlohmann::json enterGame(const Envelope& request, const std::string& account);

    const Tables& tables_;
    Accounts& accounts_;
};
