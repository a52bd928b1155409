#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/Model.h"

class HeroData;

/// The player record of the older game model: currencies, energy, level and experience, VIP, campaign and guide
/// progress, and the bonuses of events and chains. Most properties tell the change signal when they are set; the
/// level also keeps a level-up window that opens a moment after the level stops changing, so that several levels
/// gained at once show as one rise.
class RoleDataN : public Model {
public:
    /// How long a level-up window waits for further levels before it shows.
    static constexpr std::int64_t LEVEL_UP_DELAY_MS = 1500;
    /// Energy below this keeps the refill clock running.
    static constexpr std::int32_t ENERGY_CAP = 100;
    /// A refill is due this long after the last one; the clock is then moved to half a minute short of due.
    static constexpr double ENERGY_DUE_MS = 30 * 60 * 1000;
    static constexpr double ENERGY_RESTART_MS = ENERGY_DUE_MS - 30 * 1000;

    static RoleDataN& inst();
    RoleDataN();
    ~RoleDataN() override;

    /// The player's own hero in the older hero model; set only when that model reads the player's hero.
    Ref<HeroData> hero;
    /// Server time in milliseconds of the last energy refill.
    double lastEnergyAddTime = 0;
    /// The experience the present level needs.
    std::int32_t totalExperience = 0;
    /// The pending level-up window: the level before the rise and the level now.
    std::optional<std::array<std::int32_t, 2>> showLevel;
    Value::List combIdList;

    double silver() const noexcept { return silver_; }
    void setSilver(double value) { change(silver_, value, "silver"); }
    double gold() const noexcept { return gold_; }
    void setGold(double value) { change(gold_, value, "gold"); }
    std::int32_t energy() const noexcept { return energy_; }
    void setEnergy(std::int32_t value) { change(energy_, value, "energy"); }
    double gas() const noexcept { return gas_; }
    void setGas(double value) { change(gas_, value, "gas"); }
    double arenaScore() const noexcept { return arenaScore_; }
    void setArenaScore(double value) { change(arenaScore_, value, "arenaScore"); }
    std::int32_t prestige() const noexcept { return prestige_; }
    void setPrestige(std::int32_t value) { prestige_ = value; }

    std::int32_t level() const noexcept { return level_; }
    /// Stores the level and what it needs; a rise from a known level opens (or widens) the level-up window.
    void setLevel(std::int32_t value);
    std::int32_t experience() const noexcept { return experience_; }
    void setExperience(std::int32_t value) { change(experience_, value, "experience"); }
    std::int32_t openCampaignId() const noexcept { return openCampaignId_; }
    /// Campaign progress only moves forward.
    void setOpenCampaignId(std::int32_t value);
    std::int32_t gem() const noexcept { return gem_; }
    void setGem(std::int32_t value) { change(gem_, value, "gem"); }
    const std::string& name() const noexcept { return name_; }
    void setName(const std::string& value) { change(name_, value, "name"); }
    std::int32_t vipType() const noexcept { return vipType_; }
    void setVipType(std::int32_t value) { change(vipType_, value, "vip"); }
    std::int32_t energyCount() const noexcept { return energyCount_; }
    void setEnergyCount(std::int32_t value) { energyCount_ = value; }
    bool energyAcquired() const noexcept { return energyAcquired_; }
    void setEnergyAcquired(bool value) { energyAcquired_ = value; }
    double vipExpireTime() const noexcept { return vipExpireTime_; }
    void setVipExpireTime(double value) { change(vipExpireTime_, value, "vip"); }
    double honor() const noexcept { return honor_; }
    void setHonor(double value) { honor_ = value; }
    std::int32_t guideId() const noexcept { return guideId_; }
    /// A guide step of 0 or less is no step and is ignored.
    void setGuideId(std::int32_t value);

    // The bonuses feed the hero's abilities, so a change has them counted again.
    std::int32_t eventAtkAdd() const noexcept { return eventAtkAdd_; }
    void setEventAtkAdd(std::int32_t value) { bonus(eventAtkAdd_, value); }
    std::int32_t eventDefAdd() const noexcept { return eventDefAdd_; }
    void setEventDefAdd(std::int32_t value) { bonus(eventDefAdd_, value); }
    std::int32_t eventHpAdd() const noexcept { return eventHpAdd_; }
    void setEventHpAdd(std::int32_t value) { bonus(eventHpAdd_, value); }
    std::int32_t chainAtkAdd() const noexcept { return chainAtkAdd_; }
    void setChainAtkAdd(std::int32_t value) { bonus(chainAtkAdd_, value); }
    std::int32_t chainDefAdd() const noexcept { return chainDefAdd_; }
    void setChainDefAdd(std::int32_t value) { bonus(chainDefAdd_, value); }
    std::int32_t chainHpAdd() const noexcept { return chainHpAdd_; }
    void setChainHpAdd(std::int32_t value) { bonus(chainHpAdd_, value); }

    std::int32_t towerStars = 0;
    std::int32_t cfgWordId = 0;
    std::int32_t beautyId = 0;
    std::int32_t beautyLevel = 0;
    std::int32_t beautyExp = 0;

    /// Shows the pending level-up window now, if there is one, and closes it.
    void checkShowLevelUp();
    /// Run once a second: while energy is short, keeps the refill clock from falling more than half an hour
    /// behind the server clock.
    void checkEnergy();

    static const RecordType& recordClass();
    const RecordType& recordType() const override { return recordClass(); }

private:
    template <class T>
    void change(T& field, const T& value, const char* prop) {
        field = value;
        notify(prop);
    }
    void bonus(std::int32_t& field, std::int32_t value);

    double silver_ = NOT_A_NUMBER;
    double gold_ = NOT_A_NUMBER;
    std::int32_t energy_ = 0;
    double gas_ = NOT_A_NUMBER;
    double arenaScore_ = NOT_A_NUMBER;
    std::int32_t prestige_ = 0;
    std::int32_t level_ = 0;
    std::int32_t experience_ = 0;
    std::int32_t openCampaignId_ = 0;
    std::int32_t gem_ = 0;
    std::string name_;
    std::int32_t vipType_ = 0;
    std::int32_t energyCount_ = 0;
    bool energyAcquired_ = false;
    double vipExpireTime_ = NOT_A_NUMBER;
    double honor_ = NOT_A_NUMBER;
    std::int32_t guideId_ = 1;
    std::int32_t eventAtkAdd_ = 0;
    std::int32_t eventDefAdd_ = 0;
    std::int32_t eventHpAdd_ = 0;
    std::int32_t chainAtkAdd_ = 0;
    std::int32_t chainDefAdd_ = 0;
    std::int32_t chainHpAdd_ = 0;
};
