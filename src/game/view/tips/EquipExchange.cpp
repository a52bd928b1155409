/*
 * Keeps three records in step when a piece is put on or taken off: its isEquip flag, the part's id
 * in equipeDownDic, and the store's bag and role cells. Putting on first clears out whatever the
 * part held, then marks and places the new piece. A slot value of 0 means that the part is empty.
 */
#include "EquipExchange.h"

#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"

void EquipExchange::worn(std::int32_t equipmentId, int part, bool bind) {
    ItemCenter& store = ItemCenter::inst();
    std::map<int, std::int32_t>& parts = HeroManager::inst().equipeDownDic;
    store.removeEquip(equipmentId, false);
    auto slot = parts.find(part);
    if (part != 0 && slot != parts.end() && slot->second != 0) {
        std::int32_t old = slot->second;
        if (auto held = store.equipmentIdDic.find(old); held != store.equipmentIdDic.end())
            held->second->isEquip = false;
        store.removeEquipInRole(old);
        store.addEquipment(old);
    }
    if (slot != parts.end()) slot->second = 0;
    auto worn = store.equipmentIdDic.find(equipmentId);
    // By now the old piece is back in the bag and the slot is 0, so an id without a record leaves
    // the part empty.
    if (worn == store.equipmentIdDic.end()) return;
    worn->second->isEquip = true;
    if (bind) worn->second->isBand = true;
    store.addEquipToRole(equipmentId, part);
}

void EquipExchange::takenOff(std::int32_t equipmentId, int part) {
    ItemCenter& store = ItemCenter::inst();
    if (auto held = store.equipmentIdDic.find(equipmentId); held != store.equipmentIdDic.end())
        held->second->isEquip = false;
    auto& parts = HeroManager::inst().equipeDownDic;
    if (auto slot = parts.find(part); slot != parts.end()) slot->second = 0;
    store.removeEquipInRole(equipmentId);
}
