/*
 * Draws and describes goods from a bare table row, without state of its own. A caller holds a
 * Record whose kind it need not know; each method finds the kind by a cast, tries item before
 * equipment, and has a harmless answer for other rows. Cards take a separate path, layCard, which
 * works from a picture number and needs no row.
 */
#include "EctypeGoods.h"

#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/Utils.h"
#include "game/view/compement/KitCell.h"
#include "game/view/tips/TipManager.h"

namespace {

// Item rows of this type are pieces of a piece of equipment.
constexpr int FRAGMENT = 9;
// Tips of goods the player does not own have no buttons.
constexpr int LOOK_ONLY = 3;

// The casts answer null for a row of another kind, and the methods below use that null as their
// test of kind.
const CfgItem* itemOf(const Record& row) { return dynamic_cast<const CfgItem*>(&row); }
const CfgEquipment* equipmentOf(const Record& row) { return dynamic_cast<const CfgEquipment*>(&row); }

// The loader takes no mouse input, so a tap on the picture is left to what holds it.
Ref<IconLoader> picture(Container& holder, std::string path) {
    auto loader = holder.addChild(make<IconLoader>(std::move(path)));
    loader->setMouseEnabled(false);
    return loader;
}

}  // namespace

Ref<Record> EctypeGoods::row(std::int32_t cfgId) {
    Ref<Record> found = ItemCenter::inst().getCFGDataById(cfgId);
    if (!found) Debug::warn("no goods of id {0}", "EctypeGoods", cfgId);
    return found;
}

bool EctypeGoods::lay(const Record& row, Container& pictureHolder, Container& badge) {
    if (const CfgItem* item = itemOf(row)) {
        if (item->type != FRAGMENT) {
            picture(pictureHolder, Assets::item(item->icon));
            return true;
        }
        // A fragment is an item row, but its icon number is looked up among the equipment
        // pictures; the badge is what tells it from the whole piece.
        picture(pictureHolder, Assets::equip(item->icon));
        KitCell::badge(badge);
        return true;
    }
    if (const CfgEquipment* equipment = equipmentOf(row)) {
        picture(pictureHolder, Assets::equip(equipment->icon));
        return true;
    }
    return false;
}

void EctypeGoods::layCard(std::int32_t cardPicture, Container& holder) { picture(holder, Assets::card(cardPicture)); }

int EctypeGoods::quality(const Record& row) {
    if (const CfgItem* item = itemOf(row)) return item->quality;
    if (const CfgEquipment* equipment = equipmentOf(row)) return equipment->quality;
    return 0;
}

std::string EctypeGoods::colouredName(const Record& row) {
    const CfgItem* item = itemOf(row);
    const CfgEquipment* equipment = equipmentOf(row);
    // Rows of other kinds leave here, so below this line exactly one of the two pointers is set
    // and the choice of name cannot meet a null.
    if (!item && !equipment) return "";
    const std::string& name = item ? item->name : equipment->name;
    return "<font color='" + ItemCenter::getQualityColor(quality(row)) + "'>" + Utils::escape(name) + "</font>";
}

void EctypeGoods::showTip(const Record& row) {
    if (const CfgItem* item = itemOf(row)) {
        // The tip takes a data object rather than a row, so one is made up for the occasion with
        // the row's id and an amount of 1.
        auto data = make<ItemData>();
        data->cfgItemId = item->cfgItemId;
        data->amount = 1;
        TipManager::getInstance().showGoodsTip(data, LOOK_ONLY);
    } else if (const CfgEquipment* equipment = equipmentOf(row)) {
        auto data = make<EquipmentData>();
        data->cfgEquipmentId = equipment->cfgEquipmentId;
        data->amount = 1;
        TipManager::getInstance().showEquipTip(data, LOOK_ONLY);
    }
}
