/*
 * Answers the commands of a guild's shop, boss and chapter, and supplies the two steps of a boss
 * fight that run outside the command table: startBossFight and settleBoss. Each handler takes a
 * copy of the account's game, changes the guild record inside it, and writes the whole copy back
 * with setGame. A refusal thrown on the way therefore leaves the stored game as it was. The daily
 * limits share one record, reached through today, which must be called before a count is read so
 * that yesterday's figures are gone. startBossFight and settleBoss change the game they are given
 * and leave the saving to their caller.
 */
#include "LegionShopCommands.h"

#include <algorithm>

#include "BattleCommands.h"
#include "ForgeCommands.h"
#include "GameState.h"
#include "Guilds.h"
#include "Inventory.h"
#include "Tables.h"

namespace {
// Kinds of goods a shop row can sell; buy picks the table, the key and the bag check from them and
// relies on the three being consecutive.
constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3;
// Values of a row's buyType. buy accepts the range from YUANBAO to CONTRIBUTION, so a new currency
// must stay within an unbroken run and be known to balanceOf and shortOf.
constexpr int YUANBAO = 1, BOUND_YUANBAO = 2, SILVER = 3, CONTRIBUTION = 4;
// Bounds the damage list kept in a hero's stored game; see settleBoss.
constexpr std::size_t MOST_DAMAGES = 64;
// Each guild's offers have ids of their own, apart from every other guild's.
constexpr long long OFFERS_A_GUILD = 1000;

// Guild 7 and shop row 12 give 7 * 1000 + 12 = 7012. Ids of two guilds stay apart only while
// cfgLegionShopId is below OFFERS_A_GUILD.
long long recordIdOf(const nlohmann::json& legion, const nlohmann::json& row) {
    return whole(legion, "legionId") * OFFERS_A_GUILD + whole(row, "cfgLegionShopId");
}

// Null means the currency is not a balance of the role: contribution lies in the guild record, and
// buy takes its other branch on that null.
const char* balanceOf(long long currency) {
    switch (currency) {
        case YUANBAO: return "gold";
        case BOUND_YUANBAO: return "bindGold";
        case SILVER: return "silver";
        default: return nullptr;
    }
}

int shortOf(long long currency) {
    switch (currency) {
        case YUANBAO: return refusal::NO_YUANBAO;
        case BOUND_YUANBAO: return refusal::NO_VOUCHER;
        case SILVER: return refusal::NO_SILVER;
        default: return refusal::NO_CONTRIBUTION;
    }
}

long long damageOf(const nlohmann::json& entry) { return whole(entry, "damage"); }

// The boss record of a guild copy, its damage list kept a list of entries even when stored otherwise.
nlohmann::json& bossOf(nlohmann::json& legion) {
    // Indexing creates a missing member, so the repaired record becomes part of the game and is
    // stored if the caller saves it.
    auto& boss = legion["boss"];
    if (!boss.is_object()) boss = nlohmann::json::object();
    if (!boss["damageList"].is_array()) boss["damageList"] = nlohmann::json::array();
    return boss;
}
}  // namespace

void LegionShopCommands::enlist(CommandTable& table) {
    table["LEGION_SHOP"] = [this](const Call& call) { return shop(call); };
    table["LEGION_SHOP_BUY"] = [this](const Call& call) { return buy(call); };
    table["LEGION_BOSS"] = [this](const Call& call) { return boss(call); };
    table["BUY_LEGION_BUFF_COUNT"] = [this](const Call& call) { return buyBuff(call); };
    table["BUY_LEGION_BOSS_COUNTS"] = [this](const Call& call) { return buyFight(call); };
    table["LEGION_RAID_ENTER"] = [this](const Call& call) { return enterMission(call); };
}

// Returns a reference into the given guild record, so a count raised through it is kept only once
// the caller saves the game. A record of another day is replaced whole, which drops every count at
// once; the loop then puts the zeros in.
nlohmann::json& LegionShopCommands::today(nlohmann::json& legion, long long nowMs) {
    long long day = gameTime::day(nowMs);
    auto& counts = legion["day"];
    if (!counts.is_object() || counts.value("day", -1LL) != day) counts = {{"day", day}};
    // A count the stored record lacks, or holds as something else, is none used.
    for (const char* count : {"bossCount", "buyCount", "buyBuffCount", "raidCount"})
        if (!counts[count].is_number_integer()) counts[count] = 0;
    return counts;
}

// Null when the table has no row for the guild's level. startBossFight then falls back to BOSS,
// and enterMission treats every mission as locked.
const nlohmann::json* LegionShopCommands::levelRow(const nlohmann::json& legion) const {
    return context_.tables.row("cfg_legion_level", "level", whole(legion, "level"));
}

// Only reads: the ids are worked out on each call and nothing is saved. buy works them out the
// same way, so the two must go on sharing recordIdOf.
nlohmann::json LegionShopCommands::shop(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    const auto& legion = Guilds::own(game);
    nlohmann::json offers = nlohmann::json::array();
    for (const auto& row : context_.tables.rows("cfg_legion_shop"))
        offers.push_back({{"recordId", recordIdOf(legion, row)},
                          {"legionId", legion["legionId"]},
                          {"cfgLegionShopId", row["cfgLegionShopId"]},
                          {"amount", row["amount"]}});
    return {{"legionShops", offers}, {"contribution", whole(legion, "contribution")}};
}

nlohmann::json LegionShopCommands::buy(const Call& call) {
    long long recordId = call.whole("recordId");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& legion = Guilds::own(game);
    const nlohmann::json* offer = nullptr;
    // Ids are rebuilt with the hero's own guild, so an id listed for another guild finds no row
    // here.
    for (const auto& row : context_.tables.rows("cfg_legion_shop"))
        if (recordIdOf(legion, row) == recordId) offer = &row;
    if (!offer) throw Refused{refusal::NO_SUCH_GOODS};

    long long type = whole(*offer, "type"), value = whole(*offer, "value"), amount = whole(*offer, "amount");
    long long currency = whole(*offer, "buyType"), total = whole(*offer, "price") * amount;
    // Any other type falls through to the card table here; the range check below refuses it before
    // the row is looked up.
    const char* table = type == ITEM ? "cfg_item" : type == EQUIPMENT ? "cfg_equipment" : "cfg_card";
    const char* key = type == ITEM ? "cfgItemId" : type == EQUIPMENT ? "cfgEquipmentId" : "cfgCardId";
    // An amount of zero or less must be refused here: a negative total would pass the balance
    // check and then be added to the balance instead of taken.
    if (type < ITEM || type > CARD || amount <= 0 || currency < YUANBAO || currency > CONTRIBUTION ||
        !context_.tables.row(table, key, value))
        throw Refused{refusal::NO_SUCH_GOODS};

    // Room is settled before any charge, so a full bag returns without saving. Cards are not
    // checked for room.
    bool room = type == ITEM        ? inventory.roomForItem(value)
                : type == EQUIPMENT ? inventory.roomForPieces(amount)
                                    : true;
    if (!room) return {{"equipAndItemMaxData", {{"itemMax", true}}}};

    long long left = 0;
    // The price covers the whole lot: a price of 10 and an amount of 5 cost 50, and a contribution
    // of 60 leaves 10.
    if (const char* balance = balanceOf(currency)) {
        if (whole(inventory.role(), balance) < total) throw Refused{shortOf(currency)};
        left = inventory.addBalance(balance, -total);
    } else {
        if (whole(legion, "contribution") < total) throw Refused{refusal::NO_CONTRIBUTION};
        left = whole(legion, "contribution") - total;
        legion["contribution"] = left;
    }
    Reward reward;
    if (type == ITEM) inventory.giveItem(reward, value, amount);
    // Pieces and cards are handed over one unit at a time, while an item goes in as a single
    // amount. The type test in the loop condition makes the loop do nothing for other goods.
    for (long long k = 0; type == EQUIPMENT && k < amount; ++k) inventory.giveEquipment(reward, value, context_.random);
    for (long long k = 0; type == CARD && k < amount; ++k) inventory.giveCard(reward, value);
    // Payment and goods are stored together by this one call.
    context_.accounts.setGame(call.account, game);
    return {{"equipAndItemMaxData", {{"itemMax", false}}},
            {"sellType", currency},
            {"resource", left},
            {"reward", reward.json()}};
}

// Saves even though it only reports, because today may have begun a new day and bossOf may have
// repaired the record.
nlohmann::json LegionShopCommands::boss(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& legion = Guilds::own(game);
    const auto& counts = today(legion, call.nowMs);
    auto& boss = bossOf(legion);
    long long health = whole(boss, "healthPointMax"), dealt = 0;
    nlohmann::json damages = nlohmann::json::array();
    // Damage is summed over the whole list, but only the first RANKED entries are sent. They are
    // the best ones because settleBoss leaves the list sorted.
    for (const auto& entry : boss["damageList"]) {
        dealt += damageOf(entry);
        if (damages.size() < RANKED) damages.push_back(entry);
    }
    // With 1000 health and 250 dealt the volume is 0.75. Damage beyond the maximum is held at 0,
    // and a boss without health gives 0 instead of a division by zero.
    double volume = health > 0 ? double(std::max(0LL, health - dealt)) / double(health) : 0;
    context_.accounts.setGame(call.account, game);
    return {{"volume", volume},
            {"healthPointMax", health},
            {"damageList", damages},
            {"canIn", !legion.value("bossClosed", false)},
            {"buyBuffCount", counts["buyBuffCount"]},
            {"buyCount", counts["buyCount"]},
            {"bossCount", counts["bossCount"]}};
}

// The limit is tested before the gold, so a hero who has used up the day's buffs gets that refusal
// even when short of yuanbao.
nlohmann::json LegionShopCommands::buyBuff(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& counts = today(Guilds::own(game), call.nowMs);
    long long bought = counts["buyBuffCount"];
    if (bought >= BUFFS_A_DAY) throw Refused{refusal::GUILD_BOSS_BUFFS_USED};
    if (whole(inventory.role(), "gold") < PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -PRICE);
    counts["buyBuffCount"] = bought + 1;
    context_.accounts.setGame(call.account, game);
    return {{"counts", bought + 1}, {"gold", gold}};
}

nlohmann::json LegionShopCommands::buyFight(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& counts = today(Guilds::own(game), call.nowMs);
    long long used = counts["bossCount"], bought = counts["buyCount"];
    // Fights can be bought only when none is left. This also keeps used - 1 from going below zero.
    if (used < FIGHTS_A_DAY) throw Refused{refusal::GUILD_BOSS_FIGHTS_LEFT};
    if (bought >= BUYS_A_DAY) throw Refused{refusal::GUILD_BOSS_BUYS_USED};
    if (whole(inventory.role(), "gold") < PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -PRICE);
    // A bought fight lowers the used count and leaves the limit alone: from 3 used and 0 bought it
    // becomes 2 used and 1 bought, and startBossFight then lets one more through.
    counts["bossCount"] = used - 1;
    counts["buyCount"] = bought + 1;
    context_.accounts.setGame(call.account, game);
    return {{"buyCount", bought + 1}, {"bossCount", used - 1}, {"gold", gold}};
}

// Fills monsters and level for the battle and returns the run to be stored. The closed and limit
// checks come before the count is raised, so a refused start uses up no fight.
Run LegionShopCommands::startBossFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters,
                                       int& level) const {
    auto& legion = Guilds::own(game);
    if (legion.value("bossClosed", false)) throw Refused{refusal::GUILD_BOSS_CLOSED};
    auto& counts = today(legion, nowMs);
    long long used = counts["bossCount"];
    if (used >= FIGHTS_A_DAY) throw Refused{refusal::NO_GUILD_BOSS_FIGHTS};
    counts["bossCount"] = used + 1;
    const auto* row = levelRow(legion);
    // A missing level row and a row whose boss is zero or less both lead to the default boss.
    long long boss = row && whole(*row, "boss") > 0 ? whole(*row, "boss") : BOSS;
    monsters = {boss};
    level = Inventory(game, context_.tables).level();
    return Run{BattleCommands::GUILD_BOSS, boss};
}

// Does nothing for a hero without a guild record or for damage of zero or less; unlike the
// commands it refuses nobody.
void LegionShopCommands::settleBoss(nlohmann::json& game, long long damage) {
    auto found = game.find("legion");
    if (found == game.end() || !found->is_object() || damage <= 0) return;
    auto& list = bossOf(*found)["damageList"];
    const std::string name = nameOf(game);
    // Lines are matched by name. A hero with 300 on the list who deals 200 more ends with 500 on
    // the same line.
    auto mine =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.value("name", "") == name; });
    if (mine != list.end())
        (*mine)["damage"] = damageOf(*mine) + damage;
    else if (list.size() < MOST_DAMAGES)
        list.push_back({{"name", name}, {"damage", damage}});
    // Once MOST_DAMAGES lines exist a new name is left out, while names already listed go on
    // adding up. The stable sort keeps equal damages in their earlier order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return damageOf(a) > damageOf(b); });
}

// Entering takes one of the day's chapter fights that the guild's level allows; the fight follows.
nlohmann::json LegionShopCommands::enterMission(const Call& call) {
    long long id = call.whole("cfgRaidMissionId");
    const auto* mission = context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", id);
    // An unknown mission leaves chapter null, so it gets the same refusal as a mission of another
    // kind of chapter.
    const auto* chapter =
        mission ? context_.tables.row("cfg_raid", "cfgRaidId", whole(*mission, "cfgRaidId")) : nullptr;
    if (!chapter || whole(*chapter, "type") != GUILD_CHAPTER) throw Refused{refusal::NO_GUILD_MISSION};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& legion = Guilds::own(game);
    const auto* row = levelRow(legion);
    // Without a level row the list is empty and the search below refuses, which is why row can be
    // dereferenced further down.
    const auto open = row ? row->value("raids", nlohmann::json::array()) : nlohmann::json::array();
    if (std::find(open.begin(), open.end(), nlohmann::json(id)) == open.end())
        throw Refused{refusal::GUILD_MISSION_LOCKED};
    auto& counts = today(legion, call.nowMs);
    long long entered = counts["raidCount"];
    if (entered >= whole(*row, "raidCount")) throw Refused{refusal::NO_GUILD_RAIDS_TODAY};
    counts["raidCount"] = entered + 1;
    // The new run replaces the stored one, and the stored battle is erased so that it does not
    // stay beside a run it was not made for.
    game["run"] = Run{BattleCommands::GUILD_MISSION, id};
    game.erase("battle");
    context_.accounts.setGame(call.account, game);
    return {{"cfgRaidMissionId", id}};
}
