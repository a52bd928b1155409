#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Accounts.h"
#include "Commands.h"
#include "Faults.h"
#include "Packing.h"
#include "Practice.h"
#include "Tables.h"

/// What the gateway is started with.
struct GatewayConfig {
    std::string tables;
    std::string state;
    unsigned seed = 1;
    std::string secret;
    std::string consumerKey;
    /// When not 0, the seed of faults thrown in at random from the start.
    unsigned faults = 0;
};

/// The practice gateway's handling of one request: unpack it, check its signature, time and token, apply the
/// command once (a resend with the same packet id gets the first answer again) and pack the answer, as the
/// practice hooks may have scripted it.
class Gateway {
public:
    /// How far a request's timestamp may lie from the gateway's clock.
    static constexpr long long TIMESTAMP_WINDOW_S = 300;
    /// How long a dropped answer is held back before the connection is let go.
    static constexpr int DROP_HOLD_MS = 120000;
    /// The longest request body, on the wire and unpacked: the client's commands and the journeys' states take a
    /// few kilobytes.
    static constexpr std::size_t LONGEST_REQUEST = std::size_t(1) << 20;

    explicit Gateway(const GatewayConfig& config);

    struct Answer {
        int status = 200;
        std::string body;
        /// How long to hold the answer back before it is sent.
        int holdMs = 0;
        /// Break the connection after the hold instead of sending the answer.
        bool cut = false;
    };
    Answer answer(const std::string& authorization, const std::string& body);

    Practice& practice() { return practice_; }
    /// Throws faults in at random from now on; `every` 0 stops them.
    void throwFaults(unsigned seed, int every = Faults::EVERY);
    nlohmann::json game(const std::string& account);
    void setGame(const std::string& account, nlohmann::json game);
    /// A payment of `yuanbao` made at the operator reaches the account's hero (see recharge::credit); false when
    /// it cannot.
    bool pay(const std::string& account, long long yuanbao);

private:
    std::optional<std::string> whoSigned(const Envelope& request, const std::string& authorization) const;
    bool signedRightly(const Envelope& request, const std::string& authorization) const;
    nlohmann::json reply(const Envelope& request, const std::string& account, const std::optional<Scripted>& next);
    std::string replyBytes(const Envelope& request, const std::string& account, const std::optional<Scripted>& next);

    GatewayConfig config_;
    Tables tables_;
    std::mutex mutex_;
    Accounts accounts_;
    Commands commands_;
    Practice practice_;
    Faults faults_;
};
