#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/ds/ArrayCollection.h"
#include "game/data/inst/TalentData.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// The talents of the older hero model and the bonuses they give every hero.
class TalentManager : public Object {
public:
    static TalentManager& inst();

    /// Talent id → talent.
    std::map<std::int32_t, Ref<TalentData>> talentDic;
    /// The talent the player has chosen to use.
    Ref<TalentData> useTalent;

    /// A fresh list of the twelve ability bonuses: the chain bonuses of hit points, attack and defence, then
    /// nothing more.
    std::vector<double> adds() const;

    void parseTalentData(const Value& data);
    /// Opens the talents a new star allows; every talent is open in this model.
    void checkOpen() {}

    /// The talents by their place in the talent tree.
    Ref<ArrayCollection> getTalents() const;
    /// Sets a talent's level and has every hero counted again; empty when there is no such talent.
    Ref<TalentData> setTalentLevel(std::int32_t id, std::int32_t level);
    /// Makes a talent the one in use; empty when there is no such talent.
    Ref<TalentData> setUseTalent(std::int32_t id);

private:
    Ref<TalentData> find(std::int32_t id) const;
};
