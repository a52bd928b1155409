#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

/// The client's copy of the player's account. The three balances announce every assignment with
/// "UPDATE_CHANGE", the VIP level and the recharge total only a change; the other fields only store.
class RoleData : public EventDispatcher {
public:
    static RoleData& inst();

    std::string account;
    bool banned = false;
    std::int32_t bannedTime = 0;
    std::int32_t cityId = 0;
    /// The last completed guide module; the world map starts the next one.
    std::int32_t guideId = 0;
    std::int32_t identity = 0;
    std::int32_t lastChargeTime = 0;
    /// 0: no guild.
    std::int32_t legionId = 0;
    /// The guild position: 2 is the leader.
    std::int32_t legionJob = 0;
    /// The highest cleared normal and elite dungeon missions, 0 for none.
    std::int32_t missionId = 0;
    std::int32_t areaMissionId = 0;
    std::string name;
    std::int32_t roleId = 0;
    bool rookie = false;
    std::int32_t sex = 0;
    std::int32_t totalConsume = 0;
    /// Ghoul-palace runs used.
    std::int32_t zombieCount = 0;
    std::int32_t skillPoint = 0;
    /// Dungeon challenges used.
    std::int32_t raidCount = 0;
    /// Guild-instance challenges used; only the guild-instance view counts them.
    std::int32_t legionRaidCount = 0;
    /// The highest tribulation grade reached.
    std::int32_t recordId = 0;
    /// Nothing reads or writes it: the battle speed lives with the battles.
    std::int32_t fightingSpeed = 0;

    std::int32_t gold() const noexcept { return gold_; }
    void setGold(std::int32_t value);
    std::int32_t bindGold() const noexcept { return bindGold_; }
    void setBindGold(std::int32_t value);
    std::int32_t silver() const noexcept { return silver_; }
    void setSilver(std::int32_t value);
    std::int32_t vipLevel() const noexcept { return vipLevel_; }
    void setVipLevel(std::int32_t value);
    std::int32_t totalCharge() const noexcept { return totalCharge_; }
    void setTotalCharge(std::int32_t value);

    /// The device's sound switch, kept across runs and accounts; on until switched off.
    bool soundOpen() const;
    void setSoundOpen(bool on);

    /// "战士", "法师", "降魔师" for the three jobs, "通用" for anything else.
    static std::string getJobName(std::int32_t job);

    /// Asks the server for the combat power and hands it to `done`; a change from a known value is toasted.
    void getEnterprise(Callback<std::int32_t> done);
    /// The combat power last heard in this entry to the game; 0 until one is heard.
    std::int32_t enterprise() const noexcept { return enterprise_; }

    /// A new entry to the game. The remembered combat power belongs to one entry; when another role enters,
    /// what the world poll and the guild instance gave the previous one starts afresh too.
    void startEntry(bool anotherRole);

private:
    friend class EnterpriseCall;

    void announce(const char* key, std::int32_t value);
    void onEnterprise(std::int32_t enterprise);

    std::int32_t gold_ = 0;
    std::int32_t bindGold_ = 0;
    std::int32_t silver_ = 0;
    std::int32_t vipLevel_ = 0;
    std::int32_t totalCharge_ = 0;
    std::int32_t enterprise_ = 0;
};
