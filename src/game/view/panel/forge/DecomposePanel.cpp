/*
 * Lets one piece at a time be chosen from the strip, shows what it would yield, and asks the
 * server to break it down. pieces_ runs parallel to the strip's cells, so a tap finds its piece by
 * position. A new tap replaces decomposeData_ outright, without the old choice being taken back
 * first. After the reply has settled the store, the choice is dropped and the strip is filled
 * again.
 */
#include "DecomposePanel.h"

#include <algorithm>

#include "ForgeCells.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/tips/EquipLines.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "decompose";
constexpr const char* DONE = "分解成功！";
constexpr const char* NOT_DONE = "分解失败！";
}  // namespace

DecomposePanel::DecomposePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &DecomposePanel::onDecompose);
    okBtn_->setEnabled(false);
    skin_->part<Clip>("grid1")->on(MouseEvent::CLICK, this, &DecomposePanel::onPieceCell);
    list_ = ForgeCells::strip(*skin_);
    list_->on(CustomList::ITEM_CLICK, this, &DecomposePanel::onStripTap);
    emptyCells();
    fillList();
}

void DecomposePanel::fillList() {
    pieces_.clear();
    std::vector<Ref<DisplayObject>> cells;
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic) {
        // Pieces marked isEquip get no cell, and indexes count the offered ones alone: if the
        // second of three is skipped, the third gets 1.
        if (eqp->isEquip) continue;
        cells.push_back(ForgeCells::equipmentCell(*eqp, pieces_.size()));
        pieces_.push_back(eqp);
    }
    list_->addItems(std::move(cells));
}

// Resets the view alone: decomposeData_ stays, and onStripTap relies on that, as it sets the piece
// before calling this.
void DecomposePanel::emptyCells() {
    for (const char* name : {"grid1", "grid2"}) ForgeCells::empty(*skin_->part<Clip>(name));
    for (const char* name : {"font1", "font2"}) skin_->part<DisplayObject>(name)->setVisible(true);
    ForgeCells::clearPreview(*skin_);
}

void DecomposePanel::canDecompose() { okBtn_->setEnabled(ForgeCells::holdsPicture(*skin_->part<Clip>("grid1"))); }

// The base lines take the forge factor of the piece's level and type; without such a row they stay empty.
void DecomposePanel::showEqpDetails() {
    ForgeCells::clearPreview(*skin_);
    // No choice and no config row end the same way, with an empty preview.
    auto row = decomposeData_ ? ForgeCells::rowOf(*decomposeData_) : Ref<CfgEquipment>();
    if (!row) return;
    ForgeCells::previewName(*skin_, *row);
    ForgeCells::previewRolled(*skin_, *decomposeData_, true);
    if (auto factor = EquipLines::forgeFactor(decomposeData_->level, decomposeData_->type))
        ForgeCells::previewBases(*skin_, *row, *factor, true);
}

void DecomposePanel::onStripTap(CustomEvent& e) {
    auto tapped = ForgeCells::tappedCell(*list_, e);
    auto at = std::find(list_->content().begin(), list_->content().end(), tapped);
    auto index = std::size_t(at - list_->content().begin());
    if (!tapped || index >= pieces_.size()) return;
    ForgeCells::pick(*list_, *tapped);
    decomposeData_ = pieces_[index];
    // Clears the previous piece's pictures and must run before the new ones are drawn; it also
    // shows the captions again, so they are hidden right after.
    emptyCells();
    for (const char* name : {"font1", "font2"}) skin_->part<DisplayObject>(name)->setVisible(false);
    showEqpDetails();
    ForgeCells::showEquipment(*skin_->part<Clip>("grid1"), *decomposeData_);
    // Without a config row the yield cell stays empty, yet the button can still come on, as it
    // looks at the left cell alone.
    if (auto row = ForgeCells::rowOf(*decomposeData_)) {
        auto yield = skin_->part<Clip>("grid2");
        if (auto item = ConfigManager::inst().getCFGById<CfgItem>(row->resolveItemId))
            ForgeCells::showItem(*yield, *item);
        // The count is written even when the item has no row and so no picture.
        yield->part<TextField>("num")->setText(std::to_string(row->resolveNums));
    }
    canDecompose();
}

void DecomposePanel::onPieceCell() {
    if (ForgeCells::holdsPicture(*skin_->part<Clip>("grid1"))) {
        emptyCells();
        decomposeData_.reset();
        fillList();
    }
    canDecompose();
}

void DecomposePanel::onDecompose() {
    if (!decomposeData_) return;
    CheckServerManager::inst().callServer(ServiceName::RESOLVE, {{"equipmentId", decomposeData_->equipmentId}},
                                          {this, &DecomposePanel::decomposeSuccess});
}

// A failed attempt still takes the piece and gives what the reply says. The yield is read, and refused whole
// when it breaks its bounds, before the piece goes, so the result's toast comes under the yield's.
void DecomposePanel::decomposeSuccess(const Value& reply) {
    // The reply's own id is used for the deletion, since decomposeData_ may name another piece, or
    // none, by the time it arrives.
    std::int32_t id = ReplyReader::number(reply["equipmentId"], ReplyReader::COUNT, "the piece broken down");
    ItemCenter::inst().getReward(ReplyReader::object(reply["reward"], "the yield"));
    UIManager::inst().info(reply["isSuccess"].toBool() ? Utils::getHtmlText(DONE, ColorConst::INFO_COLOR)
                                                       : Utils::getHtmlText(NOT_DONE, ColorConst::ALERT_COLOR));
    ItemCenter::inst().delEquipData(id);
    emptyCells();
    decomposeData_.reset();
    okBtn_->setEnabled(false);
    // Comes after delEquipData, because the cells are built from the store.
    fillList();
}
