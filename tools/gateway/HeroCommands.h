#pragma once

#include "Call.h"
#include "Context.h"

/// The commands of the hero itself: a name for a new one, making and deleting it, its combat power, and the
/// look at another player's hero.
///
///   CREATE_NAME {sex}                         → {name}
///   CREATE {account, name, job, sex, …}       → the state entering the game hands back, with the new hero
///   DELETE {heroId}                           → {heroList: []}
///   ROLE_ENTERPRISE {}                        → {enterprise}
///   ITEM_LAST {}                              → {}
///   OTHER_ROLE_DATA {roleId}                  → {equipmentData: {equipments}, heroDateSo, roleSo, enterprise}
///   LEVEL_UP_REWARD {level}                   → {energy, rewardSilver, rewardGas, rewardGold}: once a level, for a
///                                               level the hero has reached; the silver is the player's at once
class HeroCommands {
public:
    /// The longest name, in characters.
    static constexpr int NAME_MOST = 7;
    /// Role ids of new heroes start here.
    static constexpr long long FIRST_ROLE_ID = 100001;
    /// What each level reached pays, times the level; every fifth level adds yuanbao.
    static constexpr long long LEVEL_SILVER = 100;
    static constexpr long long LEVEL_GAS = 10;
    static constexpr long long FIFTH_LEVEL_GOLD = 20;

    explicit HeroCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json createName(const Call& call);
    nlohmann::json create(const Call& call);
    nlohmann::json remove(const Call& call);
    nlohmann::json enterprise(const Call& call);
    nlohmann::json otherRole(const Call& call);
    nlohmann::json levelReward(const Call& call);

    void checkName(const std::string& name) const;
    bool taken(const std::string& name) const;
    long long nextRoleId() const;

    Context context_;
};
