#include "ItemCenter.h"

#include "game/configs/ColorConst.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/core/Runtime.h"

namespace {

constexpr int GOLD = 1;
constexpr int BIND_GOLD = 2;
constexpr int SILVER = 3;

constexpr std::array<const char*, 5> QUALITY_COLORS = {"#ffffff", "#009933", "#0099ff", "#ff33cc", "#ff9933"};

void toastGain(const std::string& what, const std::string& name, std::int64_t gain) {
    UIManager::inst().info(
        Utils::getHtmlText(what + Utils::escape(name) + "*" + std::to_string(gain), ColorConst::YELLO_COLOR));
}

}  // namespace

ItemCenter& ItemCenter::inst() { return Runtime::current().single<ItemCenter>(); }

void ItemCenter::getReward(const Value& reward) {
    for (const auto& entry : reward["cardRewardList"].items()) rewardCard(entry);
    for (const auto& entry : reward["itemRewardList"].items()) rewardItem(entry);
    for (const auto& entry : reward["equipRewardList"].items()) rewardEquipment(entry);
}

void ItemCenter::rewardCard(const Value& entry) {
    auto card = make<CardData>();
    card->cardId = entry["id"].toInt();
    card->cfgCardId = entry["cfgId"].toInt();
    card->isBand = entry["isBand"].toBool();
    appendCardData(card);
}

// The entry carries the stack's new total; the toast tells the gain.
void ItemCenter::rewardItem(const Value& entry) {
    auto item = make<ItemData>();
    item->cfgItemId = entry["cfgId"].toInt();
    item->itemId = entry["id"].toInt();
    item->amount = entry["amount"].toInt();
    item->isBand = entry["isBand"].toBool();
    auto held = itemIdDic.find(item->itemId);
    std::int64_t gain = std::int64_t(item->amount) - (held != itemIdDic.end() ? held->second->amount : 0);
    appendItemData(item);
    if (auto cfg = ConfigManager::inst().getCFGById<CfgItem>(item->cfgItemId)) toastGain("获得道具: ", cfg->name, gain);
}

void ItemCenter::rewardEquipment(const Value& entry) {
    auto eqp = make<EquipmentData>();
    eqp->cfgEquipmentId = entry["cfgId"].toInt();
    eqp->equipmentId = entry["id"].toInt();
    eqp->isBand = entry["isBand"].toBool();
    eqp->effectType1 = entry["effectType1"].toInt();
    eqp->effectType2 = entry["effectType2"].toInt();
    eqp->effectType3 = entry["effectType3"].toInt();
    eqp->effectValue1 = entry["effectValue1"].toNumber();
    eqp->effectValue2 = entry["effectValue2"].toNumber();
    eqp->effectValue3 = entry["effectValue3"].toNumber();
    eqp->amount = 1;
    appendEquipData(eqp);
    if (auto cfg = ConfigManager::inst().getCFGById<CfgEquipment>(eqp->cfgEquipmentId))
        toastGain("获得装备: ", cfg->name, eqp->amount);
}

void ItemCenter::changeTreasure(int type, std::int32_t num) {
    RoleData& role = RoleData::inst();
    if (type == GOLD)
        role.setGold(num);
    else if (type == BIND_GOLD)
        role.setBindGold(num);
    else if (type == SILVER)
        role.setSilver(num);
}

Ref<Record> ItemCenter::getCFGDataById(std::int32_t cfgId) const {
    Ref<Record> found;
    for (auto table : {"cfg_equipment", "cfg_item", "cfg_card"})
        if (auto row = ConfigManager::inst().getCFGById(table, cfgId)) found = row;
    return found;
}

std::string ItemCenter::getQualityColor(int quality) {
    if (quality <= 1) return QUALITY_COLORS[0];
    if (quality > int(QUALITY_COLORS.size())) return {};
    return QUALITY_COLORS[std::size_t(quality - 1)];
}

void ItemCenter::delItemData(std::int32_t id, std::int32_t amount) {
    auto held = itemIdDic.find(id);
    if (held == itemIdDic.end()) return;
    if (held->second->amount > amount)
        held->second->amount -= amount;
    else
        itemIdDic.erase(held);
}

void ItemCenter::reset() {
    itemIdDic.clear();
    equipmentIdDic.clear();
    cardIdDic.clear();
}
