#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NOT_THE_LEADER = 1550;
constexpr int NOTICE_TOO_LONG = 1551;
constexpr int ONE_DONATION = 1552;
}  // namespace refusal

/// The hero's own guild as its window shows it: the guild's figures, the notice, donations and who gave what. All
/// of it is read from and written to the account's copy of the guild (`Guilds::own`), so a hero without a guild
/// is refused every command here.
///
///   LEGION {}                                 → {legionId, name, level, experience, number: members now,
///                                                numberLimit, material, materialLimit, notice, leaderName,
///                                                position, goldCount, goldContribute, silverCount,
///                                                silverContribute (the hero's own), vmlon}
///   LEGION_NOTICE {notice}                    → {}: the leader's new notice, 50 characters at most
///   LEGION_CONTRIBUTE {contributeGold,        → {}: one donation, exactly one flag true: yuanbao 10 ×
///                      contributeSilver}          2^goldCount or silver 10000 × 2^silverCount, each a point of
///                                                guild experience, enough of which raises the guild's level
///   LEGION_CONTRIBUTE_LIST {}                 → {contributeList: [{recordId, legionId, roleId, postion,
///                                                goldContribute, goldCount, silverContribute, silverCount,
///                                                name, job, level}]}, a member an entry, in the members' order
class LegionInfoCommands {
public:
    static constexpr std::size_t NOTICE_CHARS = 50;
    static constexpr long long GOLD_PRICE = 10;
    static constexpr long long SILVER_PRICE = 10000;
    static constexpr long long DONATION_EXPERIENCE = 1;

    explicit LegionInfoCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// The price of the next donation after `count` of them, doubling each time; past any balance, it stays at
    /// the largest whole number a balance holds.
    static long long price(long long base, long long count);

private:
    nlohmann::json info(const Call& call);
    nlohmann::json notice(const Call& call);
    nlohmann::json contribute(const Call& call);
    nlohmann::json contributions(const Call& call);

    /// Adds experience to the guild, which rises a level each time it reaches its level's row.
    void addExperience(nlohmann::json& guild, long long experience) const;

    Context context_;
};
