/*
 * Builds a reward piece in two steps: the initialiser list takes ids, flag and amount as they
 * come, then the body replaces default progress values where the reply gives one.
 */
#include "RewardEquipVo.h"

namespace {
void setIfGiven(std::int32_t& field, const Value& value) {
    if (std::int32_t given = value.toInt(); given != 0) field = given;
}
}  // namespace

RewardEquipVo::RewardEquipVo(const Value& obj)
    : heroId(obj["heroId"].toInt()),
      isEquip(obj["isEquip"].toBool()),
      equipmentId(obj["equipmentId"].toInt()),
      cfgEquipmentId(obj["cfgEquipmentId"].toInt()),
      cfgItemId(obj["cfgItemId"].toInt()),
      amount(obj["amount"].toInt()) {
    // The in-class defaults are already set at this point, so star 0 in the reply leaves star at
    // 1.
    setIfGiven(experience, obj["experience"]);
    setIfGiven(star, obj["star"]);
    setIfGiven(level, obj["level"]);
    setIfGiven(levelExp, obj["levelExp"]);
}
