#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/data/inst/EquipmentData.h"
#include "platform/core/Value.h"

/// Another player's hero as the server shows it: name, level, looks, the eight worn pieces and the attribute
/// values the server worked out. Read once from the reply of the character look-up; nothing changes it after.
class OtherRoleVo : public Object {
public:
    /// Reads the reply: the equipment, the hero, the attributes, the combat power.
    void parse(const Value& reply);
    /// The piece with this id, or empty.
    Ref<EquipmentData> getEqpById(std::int32_t id) const;
    /// The equipment id worn in part 1 … 8, 0 for none or another part.
    std::int32_t equipment(int part) const;
    /// Every number back to 0, the name and the pieces gone.
    void clear();

    std::int32_t level = 0;
    std::int32_t job = 0;
    std::int32_t sex = 0;
    std::string name;
    std::array<std::int32_t, 8> equipments{};

    double heroHp = 0;
    double heroMinAttack1 = 0, heroMaxAttack1 = 0;
    double heroMinAttack2 = 0, heroMaxAttack2 = 0;
    double heroMinAttack3 = 0, heroMaxAttack3 = 0;
    double heroMinDefend1 = 0, heroMaxDefend1 = 0;
    double heroMinDefend2 = 0, heroMaxDefend2 = 0;
    double herohit = 0;
    double heroDodge1 = 0, heroDodge2 = 0;
    double heroSpeed = 0;

    /// Kept, not shown.
    std::int32_t enterprise = 0;

private:
    void parseEquipment(const Value& equipmentData);
    void parseHero(const Value& hero);
    void parseAttributes(const Value& role);

    std::map<std::int32_t, Ref<EquipmentData>> equipmentsById_;
};
