/*
 * Runs a hero's friends, their daily gifts and the requests to become friends. The friend ids lie
 * in the game itself; the rest lies in its friendWorld, which world() makes on first use, renews
 * each day and tops up with requests from other accounts. A request waits in `requests`, moves to
 * `asked` once it has been listed, and leaves that list when it is accepted. Commands work on a
 * copy of the game and store it with setGame, even those that only list, since world() may have
 * changed it. Giving a gift and accepting a request also write to the other account when the
 * friend is an account's hero.
 */
#include "FriendCommands.h"

#include <algorithm>

#include "DailyTasks.h"
#include "GameState.h"
#include "Names.h"
#include "RaidRecord.h"

namespace {
// The made-up players of the world a new friends world takes as friends: the first of them, every job and sex
// among them, and the two after them who ask to be friends.
constexpr std::size_t MADE_FRIENDS = 12;
constexpr std::size_t MADE_REQUESTS = 2;
// Of the friends at making, those at every third place from the second were given today's gift.
constexpr std::size_t GIVEN_EVERY = 3;

using Ids = nlohmann::json;

bool holds(const Ids& ids, long long id) {
    return ids.is_array() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A value that is not a list, such as the null of a key just created, becomes an empty list, so
// callers need not prepare it.
void drop(Ids& ids, long long id) {
    if (!ids.is_array()) ids = Ids::array();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// New ids go to the end and none is added twice. The order matters, for the made-up gifts are
// dealt out by place.
void keep(Ids& ids, long long id) {
    if (!ids.is_array()) ids = Ids::array();
    if (!holds(ids, id)) ids.push_back(id);
}

Ids& friendsOf(nlohmann::json& game) {
    auto& friends = game["friends"];
    if (!friends.is_array()) friends = Ids::array();
    return friends;
}

// The made-up friends at even places send a gift each day.
Ids madeUpGifts(const Ids& friends, const OtherPlayers& others) {
    Ids waiting = Ids::array();
    // Places count from 0, so the first, third and fifth friends give. Another account's hero
    // takes up a place but sends nothing by itself: its gift comes through give().
    for (std::size_t i = 0; i < friends.size(); i += 2)
        if (friends[i].is_number_integer() && others.game(friends[i].get<long long>())) waiting.push_back(friends[i]);
    return waiting;
}

bool giftsFull(const nlohmann::json& world) { return whole(world, "collected") >= FriendCommands::GIFTS_A_DAY; }

// A gift taken waits no more, counts towards the day's gifts and gives back a used dungeon challenge.
void takeGift(nlohmann::json& world, RaidRecord& raids, long long id) {
    // The day's limit is not checked here; callers ask giftsFull first. The id is passed by value,
    // so it outlives the list entry that is erased.
    drop(world["waiting"], id);
    world["collected"] = whole(world, "collected") + 1;
    raids.giveBack();
}

nlohmann::json person(const nlohmann::json& game) {
    const auto& hero = game.value("hero", nlohmann::json::object());
    return {{"name", nameOf(game)},
            {"roleId", roleIdOf(game)},
            {"job", hero.is_object() ? whole(hero, "job") : 0},
            {"sex", whole(game["roleData"], "sex")},
            {"level", hero.is_object() ? whole(hero, "level") : 0}};
}
}  // namespace

// The handlers hold `this`, so the object has to outlive the table's use.
void FriendCommands::enlist(CommandTable& table) {
    table["FRIEND_LIST"] = [this](const Call& call) { return list(call); };
    table["FRIEND_RECOMMEND"] = [this](const Call& call) { return recommend(call); };
    table["FRIEND_FILTER"] = [this](const Call& call) { return filter(call); };
    table["FRIEND_DELETE"] = [this](const Call& call) { return remove(call); };
    table["SEND_FRIEND_RAID_COUNT"] = [this](const Call& call) { return give(call); };
    table["GET_FRIEND_SEND_COUNT"] = [this](const Call& call) { return collect(call); };
    table["GET_ALL_FRIEND_GIVE"] = [this](const Call& call) { return collectAll(call); };
    table["FRIEND_REQUEST_LIST"] = [this](const Call& call) { return requests(call); };
    table["FRIEND_ADD"] = [this](const Call& call) { return add(call); };
}

// A world not made yet holds only other accounts' requests.
bool FriendCommands::requestsWaiting(const std::string& account, long long nowMs) {
    auto game = context_.accounts.game(account);
    if (roleIdOf(game) == 0) return false;
    // This path neither makes the world nor stores anything; the two made-up requests appear only
    // once some command has made it.
    if (!game.contains("friendWorld")) return !askers(game, Ids::array()).empty();
    bool waiting = !world(game, nowMs)["requests"].empty();
    // Stored because world() may have begun a new day or taken in new requests.
    context_.accounts.setGame(account, game);
    return waiting;
}

// Another account's hero asks by keeping this hero among its requests until it is answered.
std::vector<long long> FriendCommands::askers(const nlohmann::json& game, const nlohmann::json& asked) const {
    long long self = roleIdOf(game);
    const auto& friends = game.value("friends", Ids::array());
    std::vector<long long> found;
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& other) {
        long long asker = roleIdOf(other);
        // Left out are accounts without a hero, the hero itself, its friends and those whose
        // request was already listed. Without the last check, a listed request would come up as
        // new on every call.
        if (asker != 0 && asker != self && holds(other.value("friendRequests", Ids()), self) &&
            !holds(friends, asker) && !holds(asked, asker))
            found.push_back(asker);
    });
    return found;
}

nlohmann::json& FriendCommands::world(nlohmann::json& game, long long nowMs) const {
    auto& friends = friendsOf(game);
    // Both references stay good while keys are added, because the json object keeps its members in
    // a map by default. Commands rely on this too when they hold the world and then call friendsOf
    // or entry.
    auto& world = game["friendWorld"];
    long long today = gameTime::day(nowMs);
    if (!world.is_object()) {
        const auto& made = context_.others.all();
        // Made-up players 0 to 11 become friends and 12 and 13 ask; a shorter list gives fewer.
        // keep() spares friends the hero already has.
        for (std::size_t i = 0; i < MADE_FRIENDS && i < made.size(); ++i) keep(friends, roleIdOf(made[i]));
        Ids given = Ids::array(), requests = Ids::array();
        // With twelve friends, places 1, 4, 7 and 10 count as given to today.
        for (std::size_t i = 1; i < friends.size(); i += GIVEN_EVERY) given.push_back(friends[i]);
        for (std::size_t i = MADE_FRIENDS; i < MADE_FRIENDS + MADE_REQUESTS && i < made.size(); ++i)
            requests.push_back(roleIdOf(made[i]));
        world = {{"day", today},   {"given", given},       {"waiting", madeUpGifts(friends, context_.others)},
                 {"collected", 0}, {"requests", requests}, {"asked", Ids::array()}};
    }
    // A world just made carries today's date and passes this by. On another day the gifts and
    // their count start afresh, while `requests` and `asked` are not named here and so live on.
    if (world.value("day", -1LL) != today)
        world.update({{"day", today},
                      {"given", Ids::array()},
                      {"waiting", madeUpGifts(friends, context_.others)},
                      {"collected", 0}});
    for (const char* ids : {"given", "waiting", "requests", "asked"})
        if (!world[ids].is_array()) world[ids] = Ids::array();
    // This runs on every call, so a request shows up with the next command. An asker still in
    // `requests` is found again, and keep() stops it from being listed twice.
    for (long long asker : askers(game, world["asked"])) keep(world["requests"], asker);
    return world;
}

std::optional<FriendCommands::Player> FriendCommands::player(long long roleId) const {
    // An empty account marks a made-up player, and callers test it before writing back. The game
    // in the result is a copy: a change to it is lost unless setGame stores it.
    if (const auto* made = context_.others.game(roleId)) return Player{*made, ""};
    std::optional<Player> found;
    context_.accounts.eachGame([&](const std::string& account, const nlohmann::json& game) {
        if (!found && roleId != 0 && roleIdOf(game) == roleId) found = Player{game, account};
    });
    return found;
}

nlohmann::json FriendCommands::entry(nlohmann::json& game, long long roleId, long long nowMs) const {
    auto found = player(roleId);
    if (!found) return nullptr;
    // Repeating this for each row is harmless, as on the same day it changes nothing but new
    // requests. The `this->` is needed because the local variable hides the method of the same
    // name.
    const auto& world = this->world(game, nowMs);
    auto row = person(found->game);
    row["isFriend"] = holds(friendsOf(game), roleId);
    row["presentOrNot"] = holds(world["given"], roleId) ? 1 : 0;
    row["isHasGift"] = holds(world["waiting"], roleId) ? 1 : 0;
    // Another account's hero is shown as offline; of the made-up players, those with an even id
    // are online.
    row["isOnline"] = found->account.empty() && roleId % 2 == 0;
    return row;
}

// The name must match in full, and the first friend bearing it is taken. A friend whose player
// can't be found can't be named either, and ends in NOT_A_FRIEND.
long long FriendCommands::friendNamed(const nlohmann::json& game, const std::string& name) const {
    for (const auto& id : game.value("friends", Ids::array())) {
        if (!id.is_number_integer()) continue;
        auto found = player(id.get<long long>());
        if (found && nameOf(found->game) == name) return id.get<long long>();
    }
    throw Refused{refusal::NOT_A_FRIEND};
}

// A friend whose player is gone from the world is left out.
nlohmann::json FriendCommands::list(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    nlohmann::json rows = nlohmann::json::array();
    // The loop goes over a copy of the ids, as entry() works on the same game and may touch the
    // list.
    for (const auto& id : Ids(friendsOf(game)))
        if (id.is_number_integer())
            if (auto row = entry(game, id.get<long long>(), call.nowMs); !row.is_null()) rows.push_back(row);
    long long collected = whole(world, "collected");
    context_.accounts.setGame(call.account, game);
    return {{"friends", rows}, {"counts", collected}};
}

nlohmann::json FriendCommands::recommend(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    long long self = roleIdOf(game);
    std::vector<long long> strangers;
    // Ids are gathered first and rows built afterwards, because entry() goes through all accounts
    // itself and so stays out of this scan. Heroes of other accounts come before made-up players
    // and fill the offer first.
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& other) {
        long long id = roleIdOf(other);
        if (id != 0 && id != self) strangers.push_back(id);
    });
    for (const auto& made : context_.others.all()) strangers.push_back(roleIdOf(made));
    nlohmann::json rows = nlohmann::json::array();
    // Friends are skipped before they count, so they don't use up places in the offer.
    for (long long id : strangers)
        if (rows.size() < OFFERED && !holds(friendsOf(game), id)) rows.push_back(entry(game, id, call.nowMs));
    long long collected = whole(world, "collected");
    context_.accounts.setGame(call.account, game);
    return {{"friends", rows}, {"counts", collected}};
}

nlohmann::json FriendCommands::filter(const Call& call) {
    std::string name = call.text("name");
    // The name is checked before anything is loaded, so a bad one costs no search.
    if (name.empty()) throw Refused{refusal::FRIEND_NAME_EMPTY};
    if (names::length(name) > NAME_MOST) throw Refused{refusal::FRIEND_NAME_TOO_LONG};
    auto game = context_.accounts.game(call.account);
    long long self = roleIdOf(game);
    std::vector<long long> found;
    auto look = [&](const nlohmann::json& other) {
        long long id = roleIdOf(other);
        // Any part of a name matches, with letter case counting. Friends are found too and are
        // told apart by isFriend in their row.
        if (id != 0 && id != self && nameOf(other).find(name) != std::string::npos && found.size() < OFFERED)
            found.push_back(id);
    };
    // The order decides who is left out once OFFERED are found: made-up players come first and
    // other accounts' heroes last.
    for (const auto* people : {&context_.others.all(), &context_.others.folk()})
        for (const auto& other : *people) look(other);
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& other) { look(other); });
    nlohmann::json rows = nlohmann::json::array();
    for (long long id : found) rows.push_back(entry(game, id, call.nowMs));
    context_.accounts.setGame(call.account, game);
    return {{"friends", rows}};
}

nlohmann::json FriendCommands::remove(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    // The name has to be resolved while the friend is still on the list. Only this hero's side
    // changes, and a gift still waiting from the friend goes with it.
    long long id = friendNamed(game, name);
    drop(friendsOf(game), id);
    drop(world["given"], id);
    drop(world["waiting"], id);
    context_.accounts.setGame(call.account, game);
    return {{"name", name}};
}

nlohmann::json FriendCommands::give(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    long long id = friendNamed(game, call.text("name"));
    // One gift per friend a day: `given` is emptied when the day changes.
    if (holds(world["given"], id)) throw Refused{refusal::GIVEN_TODAY};
    keep(world["given"], id);
    dailyTasks::count(game, dailyTasks::FRIEND_GIFTS, call.nowMs);
    // A friend who is another account's hero finds the gift waiting.
    if (auto found = player(id); found && !found->account.empty()) {
        // Going through world() first makes or renews the friend's world for today. A gift put
        // straight into an old world would be wiped by the renewal at the friend's next command.
        keep(this->world(found->game, call.nowMs)["waiting"], roleIdOf(game));
        context_.accounts.setGame(found->account, found->game);
    }
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json FriendCommands::collect(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    long long id = friendNamed(game, name);
    // A missing gift is reported before a full day, so a hero at the limit still learns that this
    // friend sent nothing.
    if (!holds(world["waiting"], id)) throw Refused{refusal::NO_GIFT_WAITING};
    if (giftsFull(world)) throw Refused{refusal::GIFTS_FULL};
    // The raid record works on the same game as the world, so one setGame stores the gift taken
    // and the challenge given back together.
    RaidRecord raids(game, call.nowMs);
    takeGift(world, raids, id);
    context_.accounts.setGame(call.account, game);
    return {{"name", name}};
}

nlohmann::json FriendCommands::collectAll(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    auto& waiting = world["waiting"];
    if (waiting.empty()) throw Refused{refusal::NO_GIFT_WAITING};
    if (giftsFull(world)) throw Refused{refusal::GIFTS_FULL};
    // Gifts are taken from the front until none waits or the day's limit is reached. With five
    // waiting and room for two, the first two go and three stay in the list.
    RaidRecord raids(game, call.nowMs);
    while (!waiting.empty() && !giftsFull(world)) takeGift(world, raids, waiting.front().get<long long>());
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json FriendCommands::requests(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& id : world["requests"]) {
        if (auto found = player(id.get<long long>())) rows.push_back(person(found->game));
        // Listing a request is what makes it open to add(), which looks only in `asked`. A
        // requester whose player can't be found moves there too, but gets no row.
        keep(world["asked"], id.get<long long>());
    }
    // Emptied only after the loop, which is still walking this list.
    world["requests"] = Ids::array();
    context_.accounts.setGame(call.account, game);
    return {{"frms", rows}};
}

// Both become friends: another account's hero, whose request it was, finds the hero among its friends too.
nlohmann::json FriendCommands::add(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto& world = this->world(game, call.nowMs);
    long long self = roleIdOf(game);
    // The loop needs its own copy: `id` is read again after the drop has taken it out of the real
    // list.
    for (const auto& id : Ids(world["asked"])) {
        auto found = player(id.get<long long>());
        // Of several requesters with the same name, the first listed is accepted and the others
        // stay in `asked`.
        if (!found || nameOf(found->game) != name) continue;
        drop(world["asked"], id.get<long long>());
        keep(friendsOf(game), id.get<long long>());
        if (!found->account.empty()) {
            keep(friendsOf(found->game), self);
            // The request must go from the asker's side as well. Left there, it would come back
            // through askers() once the two were no longer friends.
            drop(found->game["friendRequests"], self);
            context_.accounts.setGame(found->account, found->game);
        }
        context_.accounts.setGame(call.account, game);
        return {{"name", name}};
    }
    // This also answers a request that has come in but was not yet listed by FRIEND_REQUEST_LIST.
    throw Refused{refusal::NOT_A_REQUESTER};
}
