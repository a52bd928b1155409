#include "OtherRoleVo.h"

#include <utility>

void OtherRoleVo::parse(const Value& reply) {
    parseEquipment(reply["equipmentData"]);
    parseHero(reply["heroDateSo"]);
    parseAttributes(reply["roleSo"]);
    enterprise = reply["enterprise"].toInt();
}

// Another player's pieces come in as the enter-game pieces do.
void OtherRoleVo::parseEquipment(const Value& equipmentData) {
    for (const auto& entry : equipmentData["equipments"].items()) {
        auto eqp = EquipmentData::fromList(entry);
        equipmentsById_[eqp->equipmentId] = eqp;
    }
}

void OtherRoleVo::parseHero(const Value& hero) {
    level = hero["level"].toInt();
    name = hero["name"].toText();
    job = hero["job"].toInt();
    sex = hero["sex"].toInt();
    for (std::size_t i = 0; i < equipments.size(); ++i)
        equipments[i] = hero["equipment" + std::to_string(i + 1)].toInt();
}

void OtherRoleVo::parseAttributes(const Value& role) {
    std::pair<const char*, double*> fields[] = {
        {"heroHp", &heroHp},
        {"heroMinAttack1", &heroMinAttack1},
        {"heroMaxAttack1", &heroMaxAttack1},
        {"heroMinAttack2", &heroMinAttack2},
        {"heroMaxAttack2", &heroMaxAttack2},
        {"heroMinAttack3", &heroMinAttack3},
        {"heroMaxAttack3", &heroMaxAttack3},
        {"heroMinDefend1", &heroMinDefend1},
        {"heroMaxDefend1", &heroMaxDefend1},
        {"heroMinDefend2", &heroMinDefend2},
        {"heroMaxDefend2", &heroMaxDefend2},
        {"herohit", &herohit},
        {"heroDodge1", &heroDodge1},
        {"heroDodge2", &heroDodge2},
        {"heroSpeed", &heroSpeed},
    };
    // A missing value reads as 0 rather than as a number that is none.
    for (auto [key, field] : fields) *field = role.has(key) ? role[key].toNumber() : 0;
}

Ref<EquipmentData> OtherRoleVo::getEqpById(std::int32_t id) const {
    auto at = equipmentsById_.find(id);
    return at == equipmentsById_.end() ? Ref<EquipmentData>() : at->second;
}

std::int32_t OtherRoleVo::equipment(int part) const {
    return part >= 1 && part <= int(equipments.size()) ? equipments[std::size_t(part - 1)] : 0;
}

void OtherRoleVo::clear() {
    level = job = sex = enterprise = 0;
    name.clear();
    equipments.fill(0);
    for (double* field : {&heroHp, &heroMinAttack1, &heroMaxAttack1, &heroMinAttack2, &heroMaxAttack2, &heroMinAttack3,
                          &heroMaxAttack3, &heroMinDefend1, &heroMaxDefend1, &heroMinDefend2, &heroMaxDefend2, &herohit,
                          &heroDodge1, &heroDodge2, &heroSpeed})
        *field = 0;
    equipmentsById_.clear();
}
