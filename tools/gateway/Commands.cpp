#include "Commands.h"

nlohmann::json Commands::run(const Envelope& request, const std::string& account, long long nowMs) {
    const std::string& command = request.command;
    if (command == "TIME_STAMP") return success(request, {{"time", nowMs}});
    if (command == "") return login(request);
    if (command == "DATA_VERSION") return success(request, {{"fileMd5List", tables_.versions()}});
    if (command == "ENTER_GAME") return enterGame(request, account);
    // The world poll has nothing to tell yet: no chat, no notices, no red dots.
    if (command == "WORLD_INFO") return success(request, nlohmann::json::object());
    return refusal(request, UNKNOWN_COMMAND);
}

nlohmann::json Commands::success(const Envelope& request, nlohmann::json data) {
    if (auto packetId = request.packetId()) data["packetId"] = *packetId;
    return {{"code", OK}, {"data", std::move(data)}};
}

nlohmann::json Commands::refusal(const Envelope& request, int code) {
    nlohmann::json data = nlohmann::json::object();
    if (auto packetId = request.packetId()) data["packetId"] = *packetId;
    return {{"code", code}, {"data", std::move(data)}};
}

nlohmann::json Commands::login(const Envelope& request) {
    auto account = request.data.find("account");
    if (account == request.data.end() || !account->is_string() || account->get<std::string>().empty())
        return refusal(request, BAD_ARGUMENTS);
    return success(request, {{"token", accounts_.login(account->get<std::string>())}});
}

// The stored game state is the reply itself; a player who has no hero yet has no roleData in it, which sends the
// client to the making of one.
nlohmann::json Commands::enterGame(const Envelope& request, const std::string& account) {
    return success(request, accounts_.game(account));
}
