#pragma once

#include <cstdint>
#include <vector>

#include "framework/ds/HashMap.h"
#include "game/data/inst/EquipmentDataSSS.h"
#include "game/data/inst/RewardEquipVo.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// The equipment of the older hero model, by equipment id. The store exists once the server's equipment list
/// has been read or a piece has been won; until then every lookup finds nothing.
class EquipmentManager : public Object {
public:
    static EquipmentManager& inst();

    /// Replaces the store with the pieces of `data.equipments`.
    void parseEquipmentData(const Value& data);
    /// Stores each won piece; a piece won from an item uses that item up.
    void addRewardEquipList(const std::vector<Ref<RewardEquipVo>>& list);
    void addRewardEquip(const RewardEquipVo& reward);
    /// Clears every piece's marks of a forge selection.
    void reset();
    /// Each returns whether the star, or the level, changed.
    bool setEquipStarAndExp(const Value& info);
    bool setEquipLevelAndExp(const Value& info);

    /// All pieces.
    Ref<ArrayCollection> getArrayCollection() const;
    /// The pieces nobody wears.
    Ref<ArrayCollection> getUnequipCollection() const;
    /// The pieces nobody wears that fit `part`.
    Ref<ArrayCollection> getEquipByPart(int part) const;
    Ref<EquipmentDataSSS> getEquipById(std::int32_t id) const;
    Ref<EquipmentDataSSS> removeEquipById(std::int32_t id);

private:
    std::vector<Ref<EquipmentDataSSS>> pieces() const;
    Ref<ArrayCollection> collect(bool (*keep)(const EquipmentDataSSS&, int), int part) const;
    void store(const Ref<EquipmentDataSSS>& piece);

    Ref<HashMap> equipDic_;
};
