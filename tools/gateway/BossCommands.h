#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int BOSS_FIGHTS_LEFT = 1200;
constexpr int BOSS_BUYS_USED = 1201;
constexpr int BOSS_BUFFS_USED = 1202;
constexpr int NO_BOSS_FIGHTS = 1203;
}  // namespace refusal

/// The day's world boss, kept in the account's state under "boss" with the day it counts for: the fights used,
/// the fights and attack bonuses bought, and the damage dealt today. A new day, counted in the game's own time
/// zone, starts every count again. A bought fight takes one off the fights used, so that the fight button comes
/// back on the next reply.
///
///   DRAGON_BOSS {}                    → {cfgMonsterId, bossCount, buyCount, buyBuffCount}
///   BOSS_RANK_INFO {}                 → {bossRankList: [{roleId, roleName, damage}] best first, at most 20,
///                                        damageMySelf, damageRank: 0 before a first fight}
///   BUY_DRAGON_BOSS_COUNTS {}         → {buyCount, bossCount, gold}: 10 yuanbao, 3 a day, only once the free
///                                        fights are used
///   BUY_DRAGON_BOSS_BUFF_COUNTS {}    → {counts, gold}: 10 yuanbao, 3 a day
/// The fight itself is BATTLE type 4, stepped against the boss (see `BattleCommands`).
class BossCommands {
public:
    static constexpr long long BOSS = 5901;
    static constexpr long long FIGHTS_A_DAY = 3;
    static constexpr long long BUYS_A_DAY = 3;
    static constexpr long long BUFFS_A_DAY = 3;
    static constexpr long long PRICE = 10;
    static constexpr int RANKED = 20;

    explicit BossCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Today's boss record of this state, begun afresh on a new day.
    static nlohmann::json& record(nlohmann::json& game, long long nowMs);

private:
    nlohmann::json info(const Call& call);
    nlohmann::json ranking(const Call& call);
    nlohmann::json buyFight(const Call& call);
    nlohmann::json buyBuff(const Call& call);

    Context context_;
};
