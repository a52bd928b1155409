/*
 * Lets the player compare the piece worn in a slot with the unworn pieces of the same type and put
 * one of them on. The constructor draws the worn side and fills the list; onPick then draws the
 * chosen piece on the other side and keeps it in switchEqp_, which onChange and wear send to the
 * server. The reply updates the equipment store and leads back to the role panel. cells_ and
 * eqpArr_ run in parallel, so a cell's position in the one finds its piece in the other.
 */
#include "ChangeEqpPanel.h"

#include <algorithm>
#include <cmath>

#include "RolePanelNew.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EquipParts.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "game/view/tips/EquipLines.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "changeEqpMC";
constexpr const char* LIST_CELL = "forgeGrid";
// preview puts one of these prefixes before each text field's name, so the same code fills both
// sides; the picked side's second base line, for example, is "_att2".
constexpr const char* WORN_SIDE = "";
constexpr const char* PICKED_SIDE = "_";
constexpr const char* BIND_QUESTION = "装备即绑定，确定穿上该装备吗？";
constexpr const char* WORN_TOAST = "穿戴成功！";

// Labels by attribute id − 1, padded to one width with ideographic (U+3000) and plain blanks.
constexpr const char* ATT_NAMES[] = {
    "生命值　  ", "攻击　　 ", "魔力　　 ", "灵力　　 ", "防御力　 ",
    "魔御力　 ",  "命中　　 ", "物理躲避 ", "魔法躲避 ", "速度　　 ",
};

// Hit and the two dodges are shares, shown as percentages.
bool isShare(int attribute) {
    return attribute == HeroManager::ATTR_HIT || attribute == HeroManager::ATTR_DODGE1 ||
           attribute == HeroManager::ATTR_DODGE2;
}

std::string scaled(double value, double factor) { return std::to_string(EquipLines::wholeScaled(value, factor)); }

// Level 3 reads "+3"; an unforged piece shows nothing rather than "+0".
std::string levelText(const EquipmentData& eqp) { return eqp.level > 0 ? "+" + std::to_string(eqp.level) : ""; }

// The result is empty when the table has no row for the piece, so each caller tests it before
// reading a picture, quality or name.
Ref<CfgEquipment> rowOf(const EquipmentData& eqp) {
    return ConfigManager::inst().getCFGById<CfgEquipment>(eqp.cfgEquipmentId);
}

}  // namespace

// Takes either an object whose equipmentId names the worn piece, or, for a slot with nothing on,
// the bare number of the equipment type to list.
ChangeEqpPanel::ChangeEqpPanel(const Value& obj) {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ChangeEqpPanel::onClose);
    changeBtn_ = make<SoundButton>(skin_->part<Clip>("changeBtn"));
    changeBtn_->on(MouseEvent::CLICK, this, &ChangeEqpPanel::onChange);
    // There is nothing to wear until onPick has drawn a piece, so the button starts disabled.
    changeBtn_->setEnabled(false);
    resetCell(*skin_->part<Clip>("grid1"));
    resetCell(*skin_->part<Clip>("grid2"));
    list_ = skin_->addChild(make<CustomList>(CustomList::HORIZONTAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    list_->on(CustomList::ITEM_CLICK, this, &ChangeEqpPanel::onPick);

    if (obj.isObject()) {
        auto& store = ItemCenter::inst().equipmentIdDic;
        if (auto at = store.find(obj["equipmentId"].toInt()); at != store.end()) curEqp_ = at->second;
    }
    if (curEqp_) {
        preview(WORN_SIDE, *curEqp_);
        showPiece(*skin_->part<Clip>("grid1"), *curEqp_, wornPicture_);
        // The worn piece decides the type listed, so every candidate fits the same slot.
        fillList(EquipParts::typeOf(*curEqp_));
    } else {
        fillList(obj.toInt());
    }
}

// Ids count from 1 and the labels from 0: id 1 takes the first label, id 10 the last, and 0 or 11
// gives an empty text instead of reading outside the array.
std::string ChangeEqpPanel::getAttName(int attribute) {
    return attribute >= 1 && attribute <= int(std::size(ATT_NAMES)) ? ATT_NAMES[attribute - 1] : "";
}

// 1 itself is a whole share: 100%.
std::string ChangeEqpPanel::rolledValue(double value) {
    // The size of the value decides, not its attribute: 12 is printed as a number, 0.05 as a
    // percentage.
    return value > 1 ? Value::numberToText(value) : Utils::percentText(value);
}

// Has to run before showPiece draws into a used cell, since showPiece adds a picture without
// removing the last one. onPick also counts the children left in "sp".
void ChangeEqpPanel::resetCell(Clip& cell) {
    auto quality = cell.part<Clip>("quality");
    quality->gotoAndStop(1);
    quality->setVisible(false);
    cell.part<Container>("sp")->removeChildren();
    cell.part<TextField>("lev")->setText("");
    cell.part<TextField>("num")->setText("");
}

// Every unworn piece of the type, in the store's order.
void ChangeEqpPanel::fillList(int type) {
    std::vector<Ref<DisplayObject>> items;
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic) {
        if (eqp->isEquip || EquipParts::typeOf(*eqp) != type) continue;
        // The size before the push is the index this piece is about to take. Both vectors must
        // grow together, or onPick would pair a cell with another piece.
        cells_.push_back(listCell(*eqp, eqpArr_.size()));
        eqpArr_.push_back(eqp);
        items.push_back(cells_.back());
    }
    list_->addItems(std::move(items));
}

Ref<Clip> ChangeEqpPanel::listCell(const EquipmentData& eqp, std::size_t index) {
    Ref<Clip> cell = Library::current().create(LIST_CELL);
    cell->setName(std::to_string(index));
    cell->part<TextField>("num")->setText(eqp.amount > 1 ? std::to_string(eqp.amount) : "");
    cell->part<TextField>("lev")->setText(levelText(eqp));
    auto quality = cell->part<Clip>("quality");
    // A piece without a row still gets a cell with its amount and level, but no picture; leaving
    // it out here would not shift the indices, as the caller pushes whatever comes back.
    if (auto row = rowOf(eqp)) {
        cell->part<Container>("sp")->addChild(make<IconLoader>(Assets::equip(row->icon)));
        quality->gotoAndStop(row->quality);
        quality->setVisible(true);
    }
    return cell;
}

// Without a row the cell stays as resetCell left it, and onPick reads that emptiness as "cannot be
// worn". The picture is handed back through the reference, so each side keeps its own.
void ChangeEqpPanel::showPiece(Clip& cell, const EquipmentData& eqp, Ref<IconLoader>& picture) {
    auto row = rowOf(eqp);
    if (!row) return;
    picture = cell.part<Container>("sp")->addChild(make<IconLoader>(Assets::equip(row->icon)));
    auto quality = cell.part<Clip>("quality");
    quality->gotoAndStop(row->quality);
    quality->setVisible(true);
    cell.part<TextField>("lev")->setText(levelText(eqp));
}

void ChangeEqpPanel::preview(const std::string& prefix, const EquipmentData& eqp) {
    // All six fields are cleared first, because the early returns and the unused attributes below
    // write nothing and would leave the previous pick's lines standing.
    for (const char* name : {"goodName", "addAtt1", "addAtt2", "addAtt3", "att1", "att2"})
        skin_->part<TextField>(prefix + name)->setText("");
    auto row = rowOf(eqp);
    if (!row) return;
    skin_->part<TextField>(prefix + "goodName")
        ->setHtmlText("<font color='" + ItemCenter::getQualityColor(row->quality) + "'>" + Utils::escape(row->name) +
                      "</font>");
    // These bonuses belong to the single piece and are shown as they are; the base lines further
    // down come from the table row and grow with the forge level.
    const std::pair<int, double> rolled[] = {
        {eqp.effectType1, eqp.effectValue1}, {eqp.effectType2, eqp.effectValue2}, {eqp.effectType3, eqp.effectValue3}};
    for (int n = 1; n <= 3; ++n) {
        auto [type, value] = rolled[n - 1];
        if (type != 0)
            skin_->part<TextField>(prefix + "addAtt" + std::to_string(n))
                ->setText(getAttName(type) + rolledValue(value));
    }
    // With no usable factor the base lines stay blank, while the name and the rolled bonuses
    // already set remain.
    std::optional<double> factor = EquipLines::forgeFactor(eqp.level, eqp.type);
    if (!factor || !std::isfinite(*factor)) return;
    baseLine(prefix, 1, row->effectType1, row->effectValueMin1, row->effectValueMax1, *factor);
    baseLine(prefix, 2, row->effectType2, row->effectValueMin2, row->effectValueMax2, *factor);
}

// Health is one number; every other attribute a range. A share would cut to nothing as a whole number, so it
// shows as the percentage it is.
void ChangeEqpPanel::baseLine(const std::string& prefix, int line, int type, double min, double max, double factor) {
    // A type of 0 or less means the row has no such attribute, and the line stays as preview
    // cleared it.
    if (type <= 0) return;
    std::string value;
    if (type == HeroManager::ATTR_HEALTHPOINT)
        value = scaled(max, factor);
    else if (isShare(type))
        value = Utils::percentText(min * factor) + " - " + Utils::percentText(max * factor);
    else
        value = scaled(min, factor) + " - " + scaled(max, factor);
    // For a plain attribute, 100 to 120 at a factor of 1.5 reads "150 - 180" after its label;
    // health shows its scaled maximum alone.
    skin_->part<TextField>(prefix + "att" + std::to_string(line))->setText(getAttName(type) + value);
}

void ChangeEqpPanel::onPick(CustomEvent& e) {
    // The click may report something nested in a cell, so the walk climbs to the direct child of
    // the list's holder. If it runs out of parents, the search below finds no cell and the pick is
    // ignored.
    Ref<DisplayObject> at = e.skin();
    while (at && at->parent() != list_->holder().get()) at = Ref<DisplayObject>(at->parent());
    auto picked = std::find(cells_.begin(), cells_.end(), at);
    if (picked == cells_.end()) return;
    // Every cell is restored first, so that just the latest pick stays marked.
    for (const auto& cell : cells_) Utils::unGray(*cell);
    Utils::pickGray(**picked);
    switchEqp_ = eqpArr_[std::size_t(picked - cells_.begin())];

    auto right = skin_->part<Clip>("grid2");
    resetCell(*right);
    skin_->part<DisplayObject>("font2")->setVisible(false);
    showPiece(*right, *switchEqp_, pickedPicture_);
    preview(PICKED_SIDE, *switchEqp_);
    // A picture in the cell means showPiece found the piece's row; without one the button is
    // disabled again, even if an earlier pick had enabled it.
    changeBtn_->setEnabled(right->part<Container>("sp")->numChildren() > 0);
}

// Wearing binds the piece, so an unbound one is worn only once the player agrees.
void ChangeEqpPanel::onChange() {
    if (!switchEqp_) return;
    if (switchEqp_->isBand)
        wear();
    else
        Alert::show(BIND_QUESTION, Alert::OK_CANCEL, {this, &ChangeEqpPanel::wear});
}

// Runs directly for a bound piece or as the alert's callback, whose argument it ignores. It reads
// switchEqp_ without a test: onChange has checked it, and onPick only replaces it with another
// piece.
void ChangeEqpPanel::wear(const Value&) {
    int part = EquipParts::wearPart(EquipParts::typeOf(*switchEqp_));
    CheckServerManager::inst().callServer(ServiceName::EQUIP,
                                          {{"equipmentId", switchEqp_->equipmentId}, {"part", part}},
                                          {this, &ChangeEqpPanel::onWorn});
}

// The store follows the reply even when this screen has gone meanwhile; only the way back needs it open.
void ChangeEqpPanel::onWorn(const Value& reply) {
    UIManager::inst().info(WORN_TOAST);
    // The store is updated before backToRole, so the role panel opens after the change.
    EquipParts::wear(reply);
    // Comparing the object and not its type means that another panel opened since, even a new one
    // of this class, is left alone.
    if (UIManager::inst().getCurOpenPanel().get() == this) backToRole();
}

void ChangeEqpPanel::onClose() { backToRole(); }

void ChangeEqpPanel::backToRole() {
    // Closing comes first, so the role panel ends up as the open one; no member is touched after
    // the close.
    UIManager::inst().openPanelInMain<ChangeEqpPanel>(true);
    UIManager::inst().openPanelInMain<RolePanelNew>();
}
