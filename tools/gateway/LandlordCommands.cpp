/*
 * Keeps a daily game of numbered slots, each holding a drawn monster that the player can beat, and
 * pays silver once a day for the beaten ones. The record lives in the game state under "landlord"
 * and is renewed when the day changes, so the commands and challenge fetch it through one helper
 * first. A slot is filled by refresh, checked by challenge before a fight, marked by settle after
 * it and counted by reward. Challenge and settle only change the state they are given, and storing
 * it is up to their caller.
 */
#include "LandlordCommands.h"

#include <algorithm>

#include "Inventory.h"
#include "Tables.h"

namespace {
std::string key(const char* name, long long slot) { return name + std::to_string(slot); }

// True when each monster of the set stands in some beaten slot, whichever slot that is. Expects a
// record already filled in by record(), since a const JSON object must not be indexed with a
// missing key.
bool beats(const nlohmann::json& landlord, const std::vector<long long>& set) {
    return std::all_of(set.begin(), set.end(), [&](long long monster) {
        for (long long slot = 1; slot <= LandlordCommands::SLOTS; ++slot)
            if (landlord[key("pass", slot)] == true && landlord[key("monster", slot)] == monster) return true;
        return false;
    });
}

// The request carries the slot number under the name "type".
long long slotOf(const Call& call) {
    long long slot = call.whole("type");
    if (slot < 1 || slot > LandlordCommands::SLOTS) throw Refused{refusal::BAD_ARGUMENTS};
    return slot;
}
}  // namespace

// The two sets overlap in 5002, so beating 5001, 5002 and 5004 completes both.
const std::vector<long long> LandlordCommands::LUCKY_ONE = {5001, 5002};
const std::vector<long long> LandlordCommands::LUCKY_TWO = {5002, 5004};

void LandlordCommands::enlist(CommandTable& table) {
    table["LANDLORD"] = [this](const Call& call) { return info(call); };
    table["LANDLORD_REFRESH"] = [this](const Call& call) { return refresh(call); };
    table["LANDLORD_REWARD"] = [this](const Call& call) { return reward(call); };
}

// Returns a reference into the given state, so changes to it are changes to that state. On a new
// day the whole record is replaced, which clears monsters, wins and the fetched mark together. A
// record without a day reads as -1 and is replaced as well.
nlohmann::json& LandlordCommands::record(nlohmann::json& game, long long nowMs) {
    long long today = gameTime::day(nowMs);
    auto& landlord = game["landlord"];
    if (!landlord.is_object() || landlord.value("day", -1LL) != today) landlord = {{"day", today}};
    // What the stored record lacks, or holds as something else, is an empty slot not yet beaten.
    for (long long slot = 1; slot <= SLOTS; ++slot) {
        if (!landlord[key("monster", slot)].is_number_integer()) landlord[key("monster", slot)] = 0;
        if (!landlord[key("pass", slot)].is_boolean()) landlord[key("pass", slot)] = false;
    }
    if (!landlord["fetch"].is_boolean()) landlord["fetch"] = false;
    return landlord;
}

nlohmann::json LandlordCommands::reply(const nlohmann::json& landlord) {
    nlohmann::json out = {{"achieve1", beats(landlord, LUCKY_ONE)},
                          {"achieve2", beats(landlord, LUCKY_TWO)},
                          {"luckMonster1", LUCKY_ONE},
                          {"luckMonster2", LUCKY_TWO},
                          {"fetch", landlord["fetch"]}};
    for (long long slot = 1; slot <= SLOTS; ++slot) {
        out[key("monster", slot)] = landlord[key("monster", slot)];
        out[key("pass", slot)] = landlord[key("pass", slot)];
    }
    return out;
}

nlohmann::json LandlordCommands::info(const Call& call) {
    auto game = context_.accounts.game(call.account);
    // Built for its constructor, which refuses a state without a role.
    Inventory inventory(game, context_.tables);
    const auto& landlord = record(game, call.nowMs);
    // Stored even though the player only looks, because record() may have started a new day or
    // filled in fields.
    context_.accounts.setGame(call.account, game);
    return reply(landlord);
}

// Gives an empty list for a slot without a table row and skips entries that are not integers.
std::vector<long long> LandlordCommands::slotMonsters(long long slot) const {
    std::vector<long long> monsters;
    if (const auto* row = context_.tables.row("cfg_landlord", "type", slot))
        for (const auto& id : row->value("monsters", nlohmann::json::array()))
            if (id.is_number_integer()) monsters.push_back(id.get<long long>());
    return monsters;
}

// The digit is the monster's place in its slot's table list, counted from 1: in a list of 5001,
// 5003, 5004, monster 5003 gives 2. A monster not listed gives 0.
long long LandlordCommands::digitOf(long long slot, long long monster) const {
    auto monsters = slotMonsters(slot);
    auto found = std::find(monsters.begin(), monsters.end(), monster);
    return found == monsters.end() ? 0 : long(found - monsters.begin()) + 1;
}

// A slot's first draw of the day is free; a redraw costs twice the slot before's and never brings the same monster.
nlohmann::json LandlordCommands::refresh(const Call& call) {
    long long slot = slotOf(call);
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& landlord = record(game, call.nowMs);
    // Every check comes before the charge, and a prize already fetched closes all slots until the
    // record is renewed.
    if (landlord["fetch"] == true) throw Refused{refusal::SLOT_PRIZE_TAKEN};
    if (landlord[key("pass", slot)] == true) throw Refused{refusal::SLOT_BEATEN};
    long long current = landlord[key("monster", slot)];
    auto monsters = slotMonsters(slot);
    // An empty slot holds 0, so its first draw normally removes nothing. After a removal the list
    // can be empty, when the current monster was the only choice, and the redraw is then refused
    // without a charge.
    std::erase(monsters, current);
    if (monsters.empty()) throw Refused{refusal::BAD_ARGUMENTS};
    // Shifting by the slot number doubles the price each time: slot 1 costs FIRST_PRICE, slot 2
    // twice that, slot 3 four times. How often a slot was redrawn does not matter.
    long long price = current == 0 ? 0 : FIRST_PRICE << (slot - 1);
    if (whole(inventory.role(), "gold") < price) throw Refused{refusal::NO_YUANBAO};
    // Also runs for a free draw, where it changes no amount but supplies the balance for the
    // reply.
    long long gold = inventory.addBalance("gold", -price);
    std::uniform_int_distribution<std::size_t> pick(0, monsters.size() - 1);
    long long monster = monsters[pick(context_.random)];
    landlord[key("monster", slot)] = monster;
    context_.accounts.setGame(call.account, game);
    return {{"monster", monster}, {"type", slot}, {"gold", gold}};
}

nlohmann::json LandlordCommands::reward(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& landlord = record(game, call.nowMs);
    if (landlord["fetch"] == true) throw Refused{refusal::SLOT_PRIZE_TAKEN};
    long long times = 0, place = 1;
    bool any = false;
    // The beaten slots form a decimal number, slot 1 being the ones. Digit 2 in slot 1 and digit 3
    // in slot 2 make 32. The place grows in the loop header so that a slot skipped by continue
    // still moves it on: without slot 1 the result is 30, not 3.
    for (long long slot = 1; slot <= SLOTS; ++slot, place *= 10) {
        if (landlord[key("pass", slot)] != true) continue;
        any = true;
        times += digitOf(slot, landlord[key("monster", slot)]) * place;
    }
    // Tracked apart from the sum, because a beaten monster that is not in the table adds 0 but
    // still counts as a win.
    if (!any) throw Refused{refusal::SLOT_NOTHING_BEATEN};
    // The bonuses multiply: 1 with no set complete, 2 or 3 with one of them, 6 with both.
    long long rate = (beats(landlord, LUCKY_ONE) ? 2 : 1) * (beats(landlord, LUCKY_TWO) ? 3 : 1);
    long long silver = inventory.addBalance("silver", times * inventory.level() * MONEY_A_LEVEL * rate);
    // Set together with the payment and stored in the same save, so the prize cannot be fetched
    // again that day; refresh and challenge refuse from now on too.
    landlord["fetch"] = true;
    context_.accounts.setGame(call.account, game);
    return {{"silver", silver}};
}

// Only asks whether the fight may start and returns the monster to fight. Nothing is marked as
// beaten here, though the record in the given state may be renewed for the day.
long long LandlordCommands::challenge(nlohmann::json& game, long long slot, long long nowMs) {
    if (slot < 1 || slot > SLOTS) throw Refused{refusal::BAD_ARGUMENTS};
    auto& landlord = record(game, nowMs);
    if (landlord["fetch"] == true) throw Refused{refusal::SLOT_PRIZE_TAKEN};
    if (landlord[key("pass", slot)] == true) throw Refused{refusal::SLOT_BEATEN};
    long long monster = landlord[key("monster", slot)];
    if (monster == 0) throw Refused{refusal::SLOT_EMPTY};
    return monster;
}

// Marks the record as it stands, without checking the day, so the win belongs to the record the
// fight began with if that is still in the state. A loss changes nothing, which leaves the slot
// open for another try.
void LandlordCommands::settle(nlohmann::json& game, long long slot, bool won) {
    auto& landlord = game["landlord"];
    if (won && landlord.is_object() && slot >= 1 && slot <= SLOTS) landlord[key("pass", slot)] = true;
}
