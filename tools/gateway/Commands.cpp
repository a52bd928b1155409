#include "Commands.h"

#include "RaidRecord.h"

Commands::Commands(const Tables& tables, Accounts& accounts, unsigned seed)
    : tables_(tables),
      accounts_(accounts),
      others_(tables),
      guilds_(tables, others_),
      market_(tables, others_),
      chat_(others_),
      random_(seed),
      heroes_(context()),
      items_(context()),
      equipment_(context()),
      forge_(context()),
      battles_(context(), seed),
      raids_(context(), seed),
      guide_(context()),
      skills_(context()),
      cards_(context()),
      arena_(context()),
      boss_(context()),
      bounty_(context()),
      landlord_(context()),
      ghoul_(context()),
      space_(context()),
      legions_(context()),
      legionInfo_(context()),
      legionMembers_(context()),
      legionShop_(context()),
      guildWar_(context()),
      auction_(context()),
      shop_(context()),
      auctionShelf_(context()),
      chatCommands_(context()),
      giftCodes_(context()),
      mail_(context()),
      friends_(context()),
      benefits_(context()) {
    table_["ENTER_GAME"] = [this](const Call& call) { return enterGame(call); };
    table_["WORLD_INFO"] = [this](const Call& call) { return worldInfo(call); };
    heroes_.enlist(table_);
    items_.enlist(table_);
    equipment_.enlist(table_);
    forge_.enlist(table_);
    battles_.enlist(table_);
    raids_.enlist(table_);
    guide_.enlist(table_);
    skills_.enlist(table_);
    cards_.enlist(table_);
    arena_.enlist(table_);
    boss_.enlist(table_);
    bounty_.enlist(table_);
    landlord_.enlist(table_);
    ghoul_.enlist(table_);
    space_.enlist(table_);
    legions_.enlist(table_);
    legionInfo_.enlist(table_);
    legionMembers_.enlist(table_);
    legionShop_.enlist(table_);
    guildWar_.enlist(table_);
    auction_.enlist(table_);
    shop_.enlist(table_);
    auctionShelf_.enlist(table_);
    chatCommands_.enlist(table_);
    giftCodes_.enlist(table_);
    mail_.enlist(table_);
    friends_.enlist(table_);
    benefits_.enlist(table_);
}

// A command that cannot be carried out, for whatever reason its arguments or the stored state give, is refused
// with a code and changes nothing: a refusal is thrown before anything is stored.
nlohmann::json Commands::run(const Envelope& request, const std::string& account, long long nowMs) {
    const std::string& command = request.command;
    if (command == "TIME_STAMP") return success(request, {{"time", nowMs}});
    if (command == "") return login(request);
    if (command == "DATA_VERSION") return success(request, {{"fileMd5List", tables_.versions()}});
    auto handler = table_.find(command);
    if (handler == table_.end()) return refusal(request, UNKNOWN_COMMAND);
    try {
        return success(request, handler->second(Call{request.data, account, nowMs}));
    } catch (const Refused& refused) {
        return refusal(request, refused.code);
    } catch (const nlohmann::json::exception&) {
        // A stored state or an argument of a kind the command cannot read.
        return refusal(request, BAD_ARGUMENTS);
    }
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

std::optional<std::string> Commands::loginAccount(const Envelope& request) {
    auto account = request.data.find("account");
    if (account == request.data.end() || !account->is_string() || !Accounts::keepable(account->get<std::string>()))
        return std::nullopt;
    return account->get<std::string>();
}

nlohmann::json Commands::login(const Envelope& request) {
    auto account = loginAccount(request);
    if (!account) return refusal(request, BAD_ARGUMENTS);
    return success(request, {{"token", accounts_.login(*account)}});
}

// The stored game state is the reply itself; a player who has no hero yet has no roleData in it, which sends the
// client to the making of one. Entering with a hero id asks for that hero, which must be the account's own.
nlohmann::json Commands::enterGame(const Call& call) {
    auto game = accounts_.game(call.account);
    if (call.data.contains("heroId")) {
        long long heroId = call.whole("heroId");
        const auto& hero = game.value("hero", nlohmann::json::object());
        if (!hero.is_object() || hero.value("heroId", nlohmann::json()) != heroId) throw Refused{refusal::NO_ROLE};
    }
    // A new day's dungeon counts show from the entry on, not only after the first dungeon command.
    if (game.contains("roleData") && game.contains("raids")) {
        RaidRecord(game, call.nowMs);
        accounts_.setGame(call.account, game);
    }
    // Nor does the ghoul palace wait for its first move to give back the moves of a new reset.
    if (game.contains("roleData") && game.contains("ghoul")) {
        GhoulCommands::movesUsed(game, call.nowMs);
        accounts_.setGame(call.account, game);
    }
    return game;
}

// The world poll: the time, the yuanbao and the red dots. Flags the gateway does not work out itself are the
// account's own (a stored `prompt`); flag 3 is the arena challenges left, 6 a mail waiting, 7 the boss fights left,
// 8 the ghoul palace's moves left, 9 a done bounty, 10 the slot game's prize not yet taken today, and flag 4 lights
// the home-page button when any activity of flags 7 to 10 has something waiting. A request to join a guild is let
// in by the polls, and the guild's id is the one the hero belongs to after it. No notices yet.
// account's own (a stored `prompt`); flag 3 is the arena challenges left, 7 the boss fights left, 8 the ghoul
// palace's moves left, 9 a done bounty, 10 the slot game's prize not yet taken today, and flag 4 lights the
// home-page button when any activity of flags 7 to 10 has something waiting; flag 5 is a benefit waiting to be
// collected. A request to join a guild is let in by the polls, and the guild's id is the one the hero belongs to
// after it. No notices yet.
nlohmann::json Commands::worldInfo(const Call& call) {
    auto game = accounts_.game(call.account);
    nlohmann::json reply = {{"time", call.nowMs}};
    if (!game.contains("roleData")) return reply;
    if (LegionCommands::poll(game, guilds_)) accounts_.setGame(call.account, game);
    nlohmann::json prompt = nlohmann::json::array();
    const auto& stored = game.value("prompt", nlohmann::json::array());
    for (std::size_t i = 0; i < PROMPT_FLAGS; ++i)
        prompt.push_back(stored.is_array() && i < stored.size() && stored[i] == 1 ? 1 : 0);
    prompt[ARENA_FLAG] = ArenaCommands::challengesLeft(game, call.nowMs) > 0 ? 1 : 0;
    const auto& boss = BossCommands::record(game, call.nowMs);
    prompt[BOSS_FLAG] = boss.value("bossCount", 0LL) < BossCommands::FIGHTS_A_DAY ? 1 : 0;
    // The ghoul palace is lit while moves are left.
    long long ghoulMoves = GhoulCommands::movesUsed(game, call.nowMs);
    prompt[GHOUL_FLAG] = ghoulMoves < GhoulCommands::MOVES ? 1 : 0;
    // A done bounty waits to be collected.
    prompt[BOUNTY_FLAG] = BountyCommands::collectable(game, call.nowMs) ? 1 : 0;
    // The slot game's prize not yet taken today.
    prompt[SLOT_GAME_FLAG] = LandlordCommands::record(game, call.nowMs)["fetch"] == true ? 0 : 1;
    bool waiting = false;
    for (std::size_t i = BOSS_FLAG; i <= SLOT_GAME_FLAG; ++i) waiting = waiting || prompt[i] == 1;
    prompt[ACTIVITIES_FLAG] = waiting ? 1 : 0;
    prompt[MAIL_FLAG] = MailCommands::waiting(game) ? 1 : 0;
    // Something of the benefits to collect: a sign-in, a package or a done task.
    prompt[BENEFITS_FLAG] = BenefitCommands::collectable(game, tables_, call.nowMs) ? 1 : 0;
    reply["prompt"] = prompt;
    reply["gold"] = game["roleData"].value("gold", 0LL);
    // A payment reaches the client here: its yuanbao above, the level and total it brought here.
    reply["vipLevel"] = game["roleData"].value("vipLevel", 0LL);
    reply["totalCharge"] = game["roleData"].value("totalCharge", 0LL);
    reply["legionId"] = game["roleData"].value("legionId", 0LL);
    // The guild war's phase is the hero's guild's; a hero of no guild hears of none.
    if (auto stage = GuildWarCommands::stage(game)) reply["legionStage"] = *stage;
    reply["zombieCounts"] = ghoulMoves;
    // The chat's lines after the client's last one, or the newest when it has none; a guild's own only to its
    // members.
    chat_.passTime(call.nowMs);
    const auto& mesId = call.data.value("mesId", nlohmann::json());
    reply["messages"] = chat_.heard(mesId.is_number_integer() ? mesId.get<long long>() : -1, whole(reply, "legionId"));
    reply["lastMesId"] = chat_.lastId();
    // Other players' friend requests wait to be fetched.
    reply["isFriend"] = friends_.requestsWaiting(call.account, call.nowMs);
    return reply;
}
