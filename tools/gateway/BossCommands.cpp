/*
 * Answers the four commands on the day's boss, each working on its own copy of the account's
 * state. A handler loads that copy, has `record` bring the boss entry up to today, then checks,
 * changes and replies. Only `setGame` writes the copy back, so a refusal thrown before it leaves
 * the stored state as it was. The ranking writes nothing back and mixes the hero's own damage with
 * figures computed anew on each request.
 */
#include "BossCommands.h"

#include <algorithm>

#include "Inventory.h"
#include "Tables.h"

namespace {
// A made-up player's damage of the day: more for a higher level, never the same two days running.
long long madeUpDamage(long long roleId, long long level, long long day) {
    // For ids and days that are not negative the spread lies between 0 and 996, so it adds at most
    // 12948, less than eleven levels do. A day moves it by 44, wrapping at 997: role 1 at level 10
    // gets 24220 on day 0 (spread 940), 24792 on day 1 (984) and 12403 on day 2 (31).
    long long spread = (roleId * 7919 + day * 104729) % 997;
    return level * 1200 + spread * 13;
}
}  // namespace

void BossCommands::enlist(CommandTable& table) {
    table["DRAGON_BOSS"] = [this](const Call& call) { return info(call); };
    table["BOSS_RANK_INFO"] = [this](const Call& call) { return ranking(call); };
    table["BUY_DRAGON_BOSS_COUNTS"] = [this](const Call& call) { return buyFight(call); };
    table["BUY_DRAGON_BOSS_BUFF_COUNTS"] = [this](const Call& call) { return buyBuff(call); };
}

nlohmann::json& BossCommands::record(nlohmann::json& game, long long nowMs) {
    long long today = gameTime::day(nowMs);
    auto& boss = game["boss"];
    // Replacing the whole object drops the earlier day's counts at once, and the loop below sets
    // them to 0. The reference returned points into `game`, so a caller must save `game` to keep
    // its changes.
    if (!boss.is_object() || boss.value("day", -1LL) != today) boss = {{"day", today}};
    // A count the stored record lacks, or holds as something else, is none used.
    for (const char* count : {"bossCount", "buyCount", "buyBuffCount", "damage"})
        if (!boss[count].is_number_integer()) boss[count] = 0;
    return boss;
}

nlohmann::json BossCommands::info(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    const auto& boss = record(game, call.nowMs);
    context_.accounts.setGame(call.account, game);
    return {{"cfgMonsterId", BOSS},
            {"bossCount", boss["bossCount"]},
            {"buyCount", boss["buyCount"]},
            {"buyBuffCount", boss["buyBuffCount"]}};
}

nlohmann::json BossCommands::ranking(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    const auto& boss = record(game, call.nowMs);
    long long day = boss["day"], mine = boss["damage"];
    long long roleId = whole(inventory.role(), "roleId");

    nlohmann::json rows = nlohmann::json::array();
    for (const auto& other : context_.others.all()) {
        long long id = other["roleData"]["roleId"];
        rows.push_back({{"roleId", id},
                        {"roleName", other["roleData"]["name"]},
                        {"damage", madeUpDamage(id, other["hero"].value("level", 1LL), day)}});
    }
    if (mine > 0)
        rows.push_back({{"roleId", roleId}, {"roleName", inventory.role().value("name", "")}, {"damage", mine}});
    // The hero's row was added last, so the stable sort leaves it behind others of equal damage.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a["damage"].template get<long long>() > b["damage"].template get<long long>();
    });
    // The rank is found before the list is cut: a hero in place 25 is told 25, though the rows end
    // at 20.
    long long rank = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (mine > 0 && rows[i]["roleId"] == roleId) rank = long(i) + 1;
    if (rows.size() > RANKED) rows.erase(rows.begin() + RANKED, rows.end());
    return {{"bossRankList", rows}, {"damageMySelf", mine}, {"damageRank", rank}};
}

nlohmann::json BossCommands::buyFight(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& boss = record(game, call.nowMs);
    long long used = boss["bossCount"], bought = boss["buyCount"];
    // This also keeps the count from falling below zero when a fight is taken off. With 3 used and
    // 0 bought, a purchase leaves 2 used and 1 bought.
    if (used < FIGHTS_A_DAY) throw Refused{refusal::BOSS_FIGHTS_LEFT};
    if (bought >= BUYS_A_DAY) throw Refused{refusal::BOSS_BUYS_USED};
    if (whole(inventory.role(), "gold") < PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -PRICE);
    boss["bossCount"] = used - 1;
    boss["buyCount"] = bought + 1;
    context_.accounts.setGame(call.account, game);
    return {{"buyCount", bought + 1}, {"bossCount", used - 1}, {"gold", gold}};
}

nlohmann::json BossCommands::buyBuff(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& boss = record(game, call.nowMs);
    long long bought = boss["buyBuffCount"];
    // Unlike a fight, a bonus can be bought before any fight is used.
    if (bought >= BUFFS_A_DAY) throw Refused{refusal::BOSS_BUFFS_USED};
    if (whole(inventory.role(), "gold") < PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -PRICE);
    boss["buyBuffCount"] = bought + 1;
    context_.accounts.setGame(call.account, game);
    return {{"counts", bought + 1}, {"gold", gold}};
}
