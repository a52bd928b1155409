/*
 * Converts between equipment types and part numbers, and applies wear and take-off replies to the
 * item store and the hero's part table. That table, `equipeDownDic`, is the shared state: the
 * lookups read which id sits in a part, and the two reply handlers change it. The handlers use the
 * part named in the reply, not one worked out here.
 */
#include "EquipParts.h"

#include "game/data/cfg/CfgEquipment.h"
#include "game/data/inst/EquipmentData.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "platform/core/Value.h"

namespace {

constexpr int FIRST_RING_PART = 5;
constexpr int FIRST_BRACELET_PART = 7;
constexpr int LAST_PART = 8;
// A wear or take-off reply names one of the parts, or none.
constexpr ReplyReader::Range REPLY_PART = {0, LAST_PART};

// A part without an entry and a part holding 0 both count as empty, because `takeOff` writes 0 and
// does not erase the entry.
bool taken(int part) {
    const auto& worn = HeroManager::inst().equipeDownDic;
    auto at = worn.find(part);
    return at != worn.end() && at->second != 0;
}

// A pair of parts fills its first part first, then its second.
int pairPart(int first) { return taken(first) ? first + 1 : first; }

}  // namespace

int EquipParts::wearPart(int type) {
    if (type == RING) return pairPart(FIRST_RING_PART);
    if (type == BRACELET) return pairPart(FIRST_BRACELET_PART);
    return type;
}

// Rings and bracelets are looked for among all four of their parts, as the server knows them.
int EquipParts::takeOffPart(int type, std::int32_t equipmentId) {
    if (type != RING && type != BRACELET) return type;
    // Id 0 stands for an empty part, so searching for it would match an emptied part, say 7, and
    // return 7 for no piece.
    if (equipmentId == 0) return 0;
    int found = 0;
    const auto& worn = HeroManager::inst().equipeDownDic;
    for (int part = FIRST_RING_PART; part <= LAST_PART; ++part)
        if (auto at = worn.find(part); at != worn.end() && at->second == equipmentId) found = part;
    return found;
}

int EquipParts::typeOfPart(int part) {
    if (part >= FIRST_BRACELET_PART && part <= LAST_PART) return BRACELET;
    // Only 5, 6 and numbers above 8 pass this test: part 6 gives RING, which is 5, and part 9
    // gives 0.
    if (part >= FIRST_RING_PART) return part <= LAST_PART ? RING : 0;
    return part >= 1 ? part : 0;
}

int EquipParts::typeOf(const EquipmentData& equipment) {
    auto row = ConfigManager::inst().getCFGById<CfgEquipment>(equipment.cfgEquipmentId);
    return row ? row->type : 0;
}

void EquipParts::wear(const Value& reply, bool binds) {
    ItemCenter& store = ItemCenter::inst();
    std::int32_t id = ReplyReader::number(reply["equipmentId"], ReplyReader::COUNT, "the piece worn");
    int part = ReplyReader::number(reply["part"], REPLY_PART, "the part worn");
    store.removeEquip(id, false);
    auto& worn = HeroManager::inst().equipeDownDic;
    // Part 0 means the reply named none; `old` then stays 0 and no piece goes back to the bag.
    if (std::int32_t old = part != 0 ? worn[part] : 0; old != 0) {
        if (auto at = store.equipmentIdDic.find(old); at != store.equipmentIdDic.end()) at->second->isEquip = false;
        store.removeEquipInRole(old);
        store.addEquipment(old);
    }
    if (part != 0) worn[part] = 0;
    if (auto at = store.equipmentIdDic.find(id); at != store.equipmentIdDic.end()) {
        at->second->isEquip = true;
        // A false `binds` leaves the mark as it was; it does not unbind a bound piece.
        if (binds) at->second->isBand = true;
    }
    store.addEquipToRole(id, part);
}

void EquipParts::takeOff(const Value& reply) {
    ItemCenter& store = ItemCenter::inst();
    std::int32_t id = ReplyReader::number(reply["equipmentId"], ReplyReader::COUNT, "the piece taken off");
    int part = ReplyReader::number(reply["part"], REPLY_PART, "the part taken off");
    if (auto at = store.equipmentIdDic.find(id); at != store.equipmentIdDic.end()) at->second->isEquip = false;
    HeroManager::inst().equipeDownDic[part] = 0;
    store.removeEquipInRole(id);
}
