#pragma once

#include <vector>

#include "Call.h"
#include "Context.h"
#include "Run.h"

namespace refusal {
constexpr int NO_SUCH_GOODS = 1650;
constexpr int NO_CONTRIBUTION = 1651;
constexpr int GUILD_BOSS_CLOSED = 1652;
constexpr int NO_GUILD_BOSS_FIGHTS = 1653;
constexpr int GUILD_BOSS_FIGHTS_LEFT = 1654;
constexpr int GUILD_BOSS_BUYS_USED = 1655;
constexpr int GUILD_BOSS_BUFFS_USED = 1656;
constexpr int GUILD_MISSION_LOCKED = 1657;
constexpr int NO_GUILD_MISSION = 1658;
constexpr int NO_GUILD_RAIDS_TODAY = 1659;
}  // namespace refusal

/// The guild's shop, boss and chapter, for a hero of a guild (any of them refuses a hero of none). The hero's own
/// figures live in its guild copy under "legion": `contribution` (what the shop's contribution prices are paid
/// from; none when absent), `bossClosed` (the boss may not be fought now, when true), and `day`, the counts of
/// the practice day: boss fights used, fights and attack bonuses bought, and chapter fights entered. A new day,
/// counted in the game's own time zone, starts every count again.
///
///   LEGION_SHOP {}                → {legionShops: [{recordId, legionId, cfgLegionShopId, amount}] in table order,
///                                    contribution}
///   LEGION_SHOP_BUY {recordId}    → {equipAndItemMaxData: {itemMax}, sellType, resource: the balance left, reward}:
///                                    the goods of cfg_legion_shop for their price × amount in their currency (1
///                                    yuanbao, 2 bound yuanbao, 3 silver, 4 contribution); only {equipAndItemMaxData:
///                                    {itemMax: true}}, charging nothing, when the bag has no cell for them
///   LEGION_BOSS {}                → {volume: the boss's health left, 0 to 1, healthPointMax, damageList: [{name,
///                                    damage}] best first, at most 15, canIn, buyBuffCount, buyCount, bossCount}
///   BUY_LEGION_BUFF_COUNT {}      → {counts, gold}: 10 yuanbao, 3 a day
///   BUY_LEGION_BOSS_COUNTS {}     → {buyCount, bossCount, gold}: 10 yuanbao, 3 a day, once the free fights are
///                                    used; a bought fight takes one off the fights used
///   LEGION_RAID_ENTER {cfgRaidMissionId} → {cfgRaidMissionId}: a mission of the guild's chapter (cfg_raid type 2)
///                                    that the guild's level opens (cfg_legion_level `raids`), within the level's
///                                    `raidCount` fights a day
/// The boss fight is BATTLE type 3 and a chapter fight BATTLE type 2, both computed (see `BattleCommands`).
class LegionShopCommands {
public:
    static constexpr int GUILD_CHAPTER = 2;
    static constexpr long long FIGHTS_A_DAY = 3;
    static constexpr long long BUYS_A_DAY = 3;
    static constexpr long long BUFFS_A_DAY = 3;
    static constexpr long long PRICE = 10;
    static constexpr std::size_t RANKED = 15;
    /// Fought when the guild's level names no boss.
    static constexpr long long BOSS = 5002;

    explicit LegionShopCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// A boss fight uses one of the day's fights as it starts; the boss of the guild's level is its monster.
    Run startBossFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters, int& level) const;
    /// A decided boss fight adds its damage to the hero's line of the guild boss's list.
    static void settleBoss(nlohmann::json& game, long long damage);

private:
    nlohmann::json shop(const Call& call);
    nlohmann::json buy(const Call& call);
    nlohmann::json boss(const Call& call);
    nlohmann::json buyBuff(const Call& call);
    nlohmann::json buyFight(const Call& call);
    nlohmann::json enterMission(const Call& call);

    /// Today's counts of the hero's guild copy, begun afresh on a new day.
    static nlohmann::json& today(nlohmann::json& legion, long long nowMs);
    const nlohmann::json* levelRow(const nlohmann::json& legion) const;

    Context context_;
};
