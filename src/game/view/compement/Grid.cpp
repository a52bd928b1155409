/*
 * Turns a record's table id into a picture, a quality frame and a few flags, and draws them in one
 * cell. Both ways of filling the cell look the row up first and change nothing when it is missing.
 * They then share one drawing step, which hides the level, so a level has to be written after it.
 * A press copies the cell's two ids into ItemManager, but only while the cell is filled and
 * answers presses.
 */
#include "Grid.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/inst/EquipmentData.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ItemManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "grid";
// An item of this table type is a piece of equipment in fragments, drawn with the piece's picture.
constexpr int FRAGMENT_TYPE = 9;
// Cards have no quality of their own and wear the plainest frame.
constexpr int CARD_QUALITY = 0;
}  // namespace

Grid::Grid() {
    skin_ = addChild(Library::current().create(SKIN));
    face_ = skin_->part<Clip>("face");
    level_ = skin_->part<TextField>("level");
    amount_ = skin_->part<TextField>("amount");
    lock_ = skin_->part<Clip>("lock");
    fragment_ = skin_->part<Clip>("fragment");
    on(MouseEvent::MOUSE_DOWN, this, &Grid::onPress);
}

void Grid::setIcon(std::int32_t cfgItemId, std::int32_t shownAmount, int type, std::int32_t onlyId, bool isband) {
    Look look;
    if (!lookUp(cfgItemId, type, look)) return;
    // A cell that last showed another player's piece has this off, so it is turned on again here.
    answersPress_ = true;
    show(look, type, cfgItemId, shownAmount, isband);
    itemId = onlyId;
    if (type != EQUIPMENT) return;
    auto& store = ItemCenter::inst().equipmentIdDic;
    // An id that the store does not hold leaves the level hidden, as show() left it.
    if (auto held = store.find(onlyId); held != store.end()) showLevel(held->second->level);
}

bool Grid::lookUp(std::int32_t cfgId, int type, Look& look) const {
    ConfigManager& config = ConfigManager::inst();
    if (type == ITEM) {
        auto row = config.getCFGById<CfgItem>(cfgId);
        if (!row) return false;
        // The type is tested twice because it decides two things: a row of type 9 takes its
        // picture from the equipment pictures and also gets the badge, while any other item gets
        // neither.
        look = {row->icon, row->type == FRAGMENT_TYPE, row->quality, row->type == FRAGMENT_TYPE};
        return true;
    }
    if (type == EQUIPMENT) {
        auto row = config.getCFGById<CfgEquipment>(cfgId);
        if (!row) return false;
        look = {row->icon, true, row->quality, false};
        return true;
    }
    if (type == CARD) {
        auto row = config.getCFGById<CfgCard>(cfgId);
        if (!row) return false;
        look = {row->icon, false, CARD_QUALITY, false};
        return true;
    }
    return false;
}

void Grid::show(const Look& look, int type, std::int32_t cfgId, std::int32_t shownAmount, bool bound) {
    std::string path = type == CARD        ? Assets::card(look.picture)
                       : look.equipPicture ? Assets::equip(look.picture)
                                           : Assets::item(look.picture);
    // A fresh view for each record, so that a late load of the last one cannot land here.
    if (picture_) picture_->removeFromParent();
    picture_ = face_->part<Container>("picture")->addChild(make<IconLoader>(path));
    if (frame_) frame_->removeFromParent();
    frame_ = face_->part<Container>("frame")->addChild(make<IconLoader>(Assets::qualityGrid(look.quality)));
    cfgId_ = cfgId;
    amount = shownAmount;
    amount_->setText(std::to_string(shownAmount));
    // A single piece shows no number: 1 stays hidden, 2 is shown.
    amount_->setVisible(shownAmount > 1);
    level_->setVisible(false);
    lock_->setVisible(bound);
    fragment_->setVisible(look.fragment);
    face_->setVisible(true);
    hasIcon_ = true;
}

// Expects show() to have run before it. Level 3 reads "+3"; level 0 stays hidden.
void Grid::showLevel(std::int32_t level) {
    level_->setText("+" + std::to_string(level));
    level_->setVisible(level > 0);
}

void Grid::setOtherRoleEqpIcon(const EquipmentData& eqp) {
    Look look;
    if (!lookUp(eqp.cfgEquipmentId, EQUIPMENT, look)) return;
    show(look, EQUIPMENT, eqp.cfgEquipmentId, eqp.amount, eqp.isBand);
    showLevel(eqp.level);
    answersPress_ = false;
}

void Grid::removeIcon(bool isRemoveLoad) {
    // Walks over pointers to the two members so that the loop can empty the members themselves; a
    // view that is already empty is skipped, so clearing twice does nothing more.
    for (Ref<IconLoader>* view : {&picture_, &frame_}) {
        if (!*view) continue;
        if (isRemoveLoad) (*view)->clear();
        (*view)->removeFromParent();
        *view = {};
    }
    face_->setVisible(false);
    amount_->setVisible(false);
    itemId = 0;
    // cfgId_ and amount keep their last values, so this flag is what tells an empty cell from a
    // filled one.
    hasIcon_ = false;
}

// Changes the text only; the public amount field keeps the number that show() stored.
void Grid::updataAmount(std::int32_t shownAmount) {
    amount_->setText(std::to_string(shownAmount));
    amount_->setVisible(true);
}

// The bag reads the pressed cell when the tap completes; the tips of other screens read it too.
void Grid::onPress(MouseEvent&) {
    if (!hasIcon_ || !answersPress_) return;
    ItemManager::inst().currentCfgItemId = cfgId_;
    ItemManager::inst().currentItemId = itemId;
}
