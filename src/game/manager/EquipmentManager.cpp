/*
 * Keeps pieces of equipment in a map keyed by equipment id, filled from a server list or from
 * single rewards. Lookups and collections hand out references to the stored pieces, so a change
 * made through one shows up in the store. The map is null until the first fill, and the reading
 * methods check for that. The filtered collections and the clearing of selection marks all walk
 * the list built by `pieces`.
 */
#include "EquipmentManager.h"

#include "ItemManager.h"
#include "framework/utils/Debug.h"
#include "game/manager/ConfigManager.h"
#include "platform/core/Runtime.h"

namespace {
bool unworn(const EquipmentDataSSS& piece, int) { return !piece.isEquiped; }
// A piece whose table row was not found has no `cfg` and fits no part, yet `unworn` still accepts
// it.
bool unwornForPart(const EquipmentDataSSS& piece, int part) {
    return !piece.isEquiped && piece.cfg && piece.cfg->buyType == part;
}
}  // namespace

EquipmentManager& EquipmentManager::inst() { return Runtime::current().single<EquipmentManager>(); }

void EquipmentManager::parseEquipmentData(const Value& data) {
    // Starting from a new map drops pieces that the new list no longer names.
    equipDic_ = make<HashMap>();
    for (const auto& entry : data["equipments"].items()) {
        auto piece = make<EquipmentDataSSS>();
        piece->parseEquipData(entry);
        store(piece);
    }
}

void EquipmentManager::addRewardEquipList(const std::vector<Ref<RewardEquipVo>>& list) {
    for (const auto& reward : list)
        if (reward) addRewardEquip(*reward);
}

// A piece won before the store was read starts the store, so that the win is not lost.
void EquipmentManager::addRewardEquip(const RewardEquipVo& reward) {
    auto piece = make<EquipmentDataSSS>();
    piece->equipId = reward.equipmentId;
    piece->cfg = ConfigManager::inst().getCFGById<CfgEquipment>(reward.cfgEquipmentId);
    piece->isEquiped = reward.isEquip;
    piece->exp = reward.experience;
    piece->star = reward.star;
    piece->level = reward.level;
    piece->levelExp = reward.levelExp;
    if (!equipDic_) equipDic_ = make<HashMap>();
    store(piece);
    if (reward.cfgItemId != 0) ItemManager::inst().removeItem(reward.cfgItemId, reward.amount);
}

// Needs `equipDic_` to exist, so both callers create it before they get here.
void EquipmentManager::store(const Ref<EquipmentDataSSS>& piece) { equipDic_->setItem(piece->equipId, piece); }

void EquipmentManager::reset() {
    for (const auto& piece : pieces()) piece->selectSource = piece->selectTarget = false;
}

// False means either an unknown id or an unchanged star. Going from star 2 to 3 returns true;
// staying at 3 while experience rises from 40 to 90 returns false, though the new experience is
// stored.
bool EquipmentManager::setEquipStarAndExp(const Value& info) {
    auto piece = getEquipById(info["equipmentId"].toInt());
    if (!piece) return false;
    std::int32_t old = piece->star;
    piece->star = info["star"].toInt();
    piece->exp = info["experience"].toInt();
    return piece->star != old;
}

bool EquipmentManager::setEquipLevelAndExp(const Value& info) {
    auto piece = getEquipById(info["equipmentId"].toInt());
    if (!piece) return false;
    std::int32_t old = piece->level;
    piece->level = info["level"].toInt();
    piece->levelExp = info["levelExp"].toInt();
    return piece->level != old;
}

Ref<ArrayCollection> EquipmentManager::getArrayCollection() const {
    return equipDic_ ? equipDic_->toArrayCollection() : make<ArrayCollection>();
}

Ref<ArrayCollection> EquipmentManager::getUnequipCollection() const { return collect(unworn, 0); }

Ref<ArrayCollection> EquipmentManager::getEquipByPart(int part) const { return collect(unwornForPart, part); }

// `part` is only handed through to `keep`; `unworn` ignores it, which is why its caller passes 0.
Ref<ArrayCollection> EquipmentManager::collect(bool (*keep)(const EquipmentDataSSS&, int), int part) const {
    auto found = make<ArrayCollection>();
    for (const auto& piece : pieces())
        if (keep(*piece, part)) found->addItem(piece);
    return found;
}

Ref<EquipmentDataSSS> EquipmentManager::getEquipById(std::int32_t id) const {
    if (!equipDic_) return {};
    auto piece = equipDic_->getItem(id).as<EquipmentDataSSS>();
    if (!piece) Debug::warn("no equipment {0}", this, id);
    return piece;
}

Ref<EquipmentDataSSS> EquipmentManager::removeEquipById(std::int32_t id) {
    auto piece = getEquipById(id);
    // A piece that was found proves the map exists, so no second null check is needed; the local
    // reference keeps the piece alive for the caller.
    if (piece) equipDic_->removeItem(id);
    return piece;
}

// Entries that are not `EquipmentDataSSS` are left out, so callers can dereference each element
// without a check.
std::vector<Ref<EquipmentDataSSS>> EquipmentManager::pieces() const {
    std::vector<Ref<EquipmentDataSSS>> all;
    if (!equipDic_) return all;
    for (const auto& item : equipDic_->toArrayCollection()->toArray())
        if (auto piece = item.as<EquipmentDataSSS>()) all.push_back(piece);
    return all;
}
