#pragma once

#include <random>
#include <string>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int FREE_SEARCHES_LEFT = 1300;
constexpr int NO_SEARCHES_LEFT = 1301;
constexpr int NOT_ON_THE_LIST = 1302;
constexpr int NO_DRAWS = 1303;
}  // namespace refusal

/// Space treasure, kept in the account's state under "space": the searches used and bought today, the draws
/// the player holds (a first one comes with the record), the list of the last search and the vault of the hour.
///
///   SPACE_MINES_LIST {}            → {enterpriseRank: 4 guards with a higher chance of a find, spaceMines: 12 with
///                                    a normal one, each {roleId, roleName, level, job, sex}; spaceCounts: the
///                                    draws held, spCounts: the searches used today}
///   SPACE_BUY_COUNT {}             → {gold}: one more search for 20 yuanbao, once the 5 free ones are used
///   SPACE_RANDOM_ITEM {}           → {grid1 … grid10: cfg_random indexes, counts: the draws held, spRefashTime:
///                                    the next refresh, the top of the next hour}
///   SPACE_RANDOM_ITEM_GIVE {}      → {index, counts, reward}: one of the ten prizes by their chances, for a draw
///
/// A search is a BATTLE of type 13 (higher chance) or 14 (normal chance) with the guard's role id as a text of
/// digits in `idx`, stepped against that made-up hero; a won one may find a draw. The vault changes every hour,
/// taking turns between the two vaults of cfg_random (its `type`), ten of each vault's prizes in an order of the
/// hour's own.
class SpaceCommands {
public:
    static constexpr int HIGHER_CHANCE = 13;
    static constexpr int NORMAL_CHANCE = 14;
    static constexpr long long FREE_SEARCHES = 5;
    static constexpr long long SEARCH_PRICE = 20;
    static constexpr int HIGHER_ROWS = 4;
    static constexpr int NORMAL_ROWS = 12;
    static constexpr int GRIDS = 10;
    static constexpr long long MS_AN_HOUR = 60LL * 60 * 1000;

    explicit SpaceCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Uses one of the day's searches against the guard `idx` names, who must be on the list of that chance.
    /// The guard's game state, to be fought as it stands.
    nlohmann::json search(nlohmann::json& game, int type, const nlohmann::json& idx, long long nowMs) const;
    /// A search won may find a draw: more often against a guard of the higher chance.
    static void settle(nlohmann::json& game, int type, bool won, std::mt19937& dice);

private:
    nlohmann::json list(const Call& call);
    nlohmann::json buyCount(const Call& call);
    nlohmann::json vault(const Call& call);
    nlohmann::json draw(const Call& call);

    /// The account's record, its day's counts started again on a new day.
    static nlohmann::json& record(nlohmann::json& game, long long nowMs);
    /// The vault of the hour, chosen afresh when the hour has turned.
    const nlohmann::json& vaultOf(nlohmann::json& space, long long roleId, long long nowMs) const;
    /// Credits one cfg_random row's prize.
    void grant(nlohmann::json& game, const nlohmann::json& prize, nlohmann::json& reward) const;

    Context context_;
};
