#include "ItemManager.h"

#include "game/data/cfg/CfgEquipment.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "platform/core/Runtime.h"

ItemManager& ItemManager::inst() { return Runtime::current().single<ItemManager>(); }

void ItemManager::parseItem(const Value& itemData) {
    for (const auto& entry : itemData["items"].items()) {
        auto item = make<ItemData>();
        item->amount = entry["amount"].toInt();
        item->cfgItemId = entry["cfgItemId"].toInt();
        item->itemId = entry["itemId"].toInt();
        item->isBand = entry["isBand"].toBool();
        ItemCenter::inst().appendItemData(item);
    }
}

void ItemManager::parseEquipment(const Value& equipmentData) {
    for (const auto& entry : equipmentData["equipments"].items()) {
        auto eqp = EquipmentData::fromList(entry);
        // Kept all the same: the server knows the equipment even when this client's table does not.
        if (!ConfigManager::inst().getCFGById<CfgEquipment>(eqp->cfgEquipmentId))
            trace("错误装备配置信息：" + std::to_string(eqp->cfgEquipmentId));
        ItemCenter::inst().appendEquipData(eqp);
    }
}

void ItemManager::parseCardData(const Value& cardData) {
    if (cardData.isNone()) return;
    ItemCenter& center = ItemCenter::inst();
    center.cardIdDic.clear();
    for (const auto& entry : cardData["cards"].items()) {
        auto card = make<CardData>();
        card->updateTo(entry);
        center.appendCardData(card);
    }
}
