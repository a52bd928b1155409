/*
 * Turns a shop row into what the mall draws: the row's kind picks the config table, its value is
 * the id looked up there, and the record found supplies name, picture path and quality. An empty
 * result makes the mall panel leave the row out. Given just a record, the name is found by the
 * record's class instead.
 */
#include "MallGoods.h"

#include "game/assets/Assets.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgShop.h"
#include "game/manager/ConfigManager.h"

namespace {
// Item rows of this type are pieces of a piece of equipment, drawn with the equipment's picture.
constexpr int FRAGMENT = 9;
}  // namespace

std::optional<MallGoods> MallGoods::of(const CfgShop& offer) {
    auto& config = ConfigManager::inst();
    MallGoods goods;
    if (offer.type == ITEM || offer.type == PLAIN_ITEM) {
        auto item = config.getCFGById<CfgItem>(offer.value);
        if (!item) return std::nullopt;
        // Only an ITEM row can be a fragment: an item of type 9 sold as PLAIN_ITEM keeps the item
        // picture and gets no badge.
        goods.fragment = offer.type == ITEM && item->type == FRAGMENT;
        goods.picture = goods.fragment ? Assets::equip(item->icon) : Assets::item(item->icon);
        goods.quality = item->quality;
        goods.name = item->name;
        goods.row = item;
    } else if (offer.type == EQUIPMENT) {
        auto piece = config.getCFGById<CfgEquipment>(offer.value);
        if (!piece) return std::nullopt;
        goods.picture = Assets::equip(piece->icon);
        goods.quality = piece->quality;
        goods.name = piece->name;
        goods.row = piece;
    } else if (offer.type == CARD) {
        auto card = config.getCFGById<CfgCard>(offer.value);
        if (!card) return std::nullopt;
        goods.picture = Assets::card(card->icon);
        // Quality is left at 0 here, and the panel then hides the quality clip.
        goods.name = card->name;
        goods.row = card;
    } else {
        return std::nullopt;
    }
    return goods;
}

std::string MallGoods::nameOf(const Record& row) {
    if (auto* item = dynamic_cast<const CfgItem*>(&row)) return item->name;
    if (auto* piece = dynamic_cast<const CfgEquipment*>(&row)) return piece->name;
    if (auto* card = dynamic_cast<const CfgCard*>(&row)) return card->name;
    return "";
}
