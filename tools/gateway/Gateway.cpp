/*
 * Turns one raw request into one answer: unpack it, find who signed it, choose a scripted or
 * random fault, run the command or repeat a remembered reply, then alter the finished answer as
 * the fault asks. Requests, payments and direct state changes share one mutex, so one account's
 * read, change and store is not interleaved with another call's. A request turned away before its
 * command runs gets a bare HTTP status, while a scripted refusal travels inside a packed reply.
 */
#include "Gateway.h"

#include <chrono>
#include <set>

#include "Recharge.h"
#include "Signing.h"

namespace {
constexpr int FORBIDDEN = 403;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr long long MS_PER_S = 1000;
const std::set<std::string> UNSIGNED_COMMANDS{"TIME_STAMP", "DATA_VERSION", "CFG_FILE"};
const std::string LOGIN_COMMAND;
// What a garbled answer carries instead of a zlib stream.
const std::string GARBLED = "these bytes are not a zlib stream";

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Accepts the text only when std::stoll used all of it: "1700" gives 1700, while "1700x" stops
// after four characters and gives nothing. Empty or out-of-range text makes stoll throw, which
// also ends as nothing.
std::optional<long long> wholeNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
}  // namespace

// Members are built in the order the class declares them, so tables_ and accounts_ must stay
// declared before commands_, which is given both.
Gateway::Gateway(const GatewayConfig& config)
    : config_(config),
      tables_(config.tables),
      accounts_(config.state, config.seed),
      commands_(tables_, accounts_, config.seed) {
    // The faults get the table's error codes before a nonzero seed starts them.
    std::vector<int> codes;
    for (const auto& row : tables_.rows("cfg_error"))
        if (row.contains("recordId") && row["recordId"].is_number_integer()) codes.push_back(row["recordId"]);
    faults_.setCodes(std::move(codes));
    if (config.faults) faults_.start(config.faults);
}

void Gateway::throwFaults(unsigned seed, int every) {
    std::lock_guard lock(mutex_);
    faults_.start(seed, every);
}

Gateway::Answer Gateway::answer(const std::string& authorization, const std::string& body) {
    auto request = Envelope::read(body, LONGEST_REQUEST);
    if (!request) return {BAD_REQUEST, {}};
    practice_.heard(request->command, request->data);
    std::lock_guard lock(mutex_);
    auto account = whoSigned(*request, authorization);
    if (!account) return {FORBIDDEN, {}};
    // What the journeys scripted comes before what the dice throw in.
    auto next = practice_.take(request->command);
    // The dice are rolled only when no script is waiting, so a scripted answer uses up no roll.
    if (!next) next = faults_.roll();
    // Ends before the command runs, so the account's state and remembered answers stay as they
    // were.
    if (next && next->kind == Scripted::Kind::Forbid) return {FORBIDDEN, {}};

    Answer answer;
    // A table goes out past replyBytes, so a scripted reply or refusal has no effect on it, though
    // the delivery faults below do.
    if (request->command == "CFG_FILE") {
        auto name = request->data.find("cfgFileName");
        if (name == request->data.end() || !name->is_string()) return {BAD_REQUEST, {}};
        auto table = tables_.text(name->get<std::string>());
        if (!table) return {NOT_FOUND, {}};
        answer.body = packing::compress(*table);
    } else {
        answer.body = replyBytes(*request, *account, next);
    }
    // From here on only the delivery is spoilt: the command has already run, so a resend whose
    // reply was remembered gets that reply, not a second run.
    if (next && next->kind == Scripted::Kind::Garble) answer.body = GARBLED;
    if (next && next->kind == Scripted::Kind::Delay) answer.holdMs = next->ms;
    if (next && next->kind == Scripted::Kind::Drop) answer.holdMs = DROP_HOLD_MS;
    if (next && next->kind == Scripted::Kind::Cut) {
        answer.holdMs = next->ms;
        answer.cut = true;
    }
    return answer;
}

// The account whose token signed the request: "" for the unsigned requests and the login, which names its
// account in its data. Nothing when the request must be refused outright.
std::optional<std::string> Gateway::whoSigned(const Envelope& request, const std::string& authorization) const {
    switch (request.eventType) {
        case Envelope::UNSIGNED:
            if (UNSIGNED_COMMANDS.count(request.command)) return std::string();
            return std::nullopt;
        case Envelope::LOGIN:
            // Whatever token it carries (a second login still signs with the first one), the login signs in anew.
            if (request.command != LOGIN_COMMAND || !signedRightly(request, authorization)) return std::nullopt;
            return std::string();
        case Envelope::SIGNED: {
            if (request.command == LOGIN_COMMAND || !signedRightly(request, authorization)) return std::nullopt;
            return accounts_.accountOf(Authorization::parse(authorization)->token);
        }
        default: return std::nullopt;
    }
}

bool Gateway::signedRightly(const Envelope& request, const std::string& authorization) const {
    auto members = Authorization::parse(authorization);
    if (!members || members->consumerKey != config_.consumerKey) return false;
    auto timestamp = wholeNumber(members->timestamp);
    if (!timestamp) return false;
    // Both ends are allowed: with the clock at 1000 seconds, timestamps 700 to 1300 pass, while
    // 699 and 1301 fail.
    long long skew = *timestamp - nowMs() / MS_PER_S;
    if (skew > TIMESTAMP_WINDOW_S || skew < -TIMESTAMP_WINDOW_S) return false;
    return signing::sign(config_.secret, *members, request.text) == members->signature;
}

std::string Gateway::replyBytes(const Envelope& request, const std::string& account,
                                const std::optional<Scripted>& next) {
    // The login's account is in its data; every other signed command's account is its token's.
    std::string whose = account;
    if (request.command == LOGIN_COMMAND) whose = Commands::loginAccount(request).value_or("");
    // A client that starts again counts its packet ids from 1 again: what it sent before it logged in again is
    // no longer a resend.
    if (request.command == LOGIN_COMMAND && !whose.empty()) accounts_.forgetAnswers(whose);
    auto packetId = request.packetId();
    // Only a reply with both an account and a packet id can be repeated. Unsigned commands have an
    // empty account, so a resend of one runs anew.
    bool remembers = !whose.empty() && packetId;
    if (remembers)
        if (auto before = accounts_.answered(whose, request.command, *packetId)) return packReply(*before);
    nlohmann::json answer = reply(request, account, next);
    // Scripted replies and refusals are remembered too, so a resend meets the same outcome.
    if (remembers) accounts_.remember(whose, request.command, *packetId, answer);
    return packReply(answer);
}

nlohmann::json Gateway::reply(const Envelope& request, const std::string& account,
                              const std::optional<Scripted>& next) {
    if (next && next->kind == Scripted::Kind::Reply) return Commands::success(request, next->data);
    if (next && next->kind == Scripted::Kind::Refuse) return Commands::refusal(request, next->code);
    return commands_.run(request, account, nowMs());
}

nlohmann::json Gateway::game(const std::string& account) {
    std::lock_guard lock(mutex_);
    return accounts_.game(account);
}

void Gateway::setGame(const std::string& account, nlohmann::json game) {
    std::lock_guard lock(mutex_);
    accounts_.setGame(account, std::move(game));
}

bool Gateway::pay(const std::string& account, long long yuanbao) {
    std::lock_guard lock(mutex_);
    // The credit is made on a copy, so a payment turned down leaves the stored state untouched.
    auto game = accounts_.game(account);
    if (!recharge::credit(tables_, game, yuanbao)) return false;
    accounts_.setGame(account, std::move(game));
    return true;
}
