/*
 * Fills an older-model piece from a server object, replacing its id, config row and worn flag but
 * keeping the progress values that the object leaves out.
 */
#include "EquipmentDataSSS.h"

#include "game/manager/ConfigManager.h"

namespace {
void setIfGiven(std::int32_t& field, const Value& value) {
    // A 0 never overwrites: a piece at star 3 that is sent star 0 stays at 3.
    if (std::int32_t given = value.toInt(); given != 0) field = given;
}
}  // namespace

void EquipmentDataSSS::parseEquipData(const Value& info) {
    equipId = info["equipmentId"].toInt();
    cfg = ConfigManager::inst().getCFGById<CfgEquipment>(info["cfgEquipmentId"].toInt());
    isEquiped = info["isEquip"].toBool();
    setIfGiven(exp, info["experience"]);
    setIfGiven(star, info["star"]);
    setIfGiven(level, info["level"]);
    setIfGiven(levelExp, info["levelExp"]);
}
