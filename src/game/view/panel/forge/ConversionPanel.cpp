/*
 * Runs a choice in two steps over one strip, then sends the pair to the server. filterType_ says
 * which step a tap belongs to: a source tap sets eqp1_ and refills the strip with its possible
 * targets, a target tap sets eqp2_ and rechecks the button. A tap on a filled cell steps back.
 * pieces_ runs parallel to the strip's cells, so a tap finds its piece by position. Levels change
 * when the reply writes them into the item store, and the panel then starts over.
 */
#include "ConversionPanel.h"

#include <algorithm>

#include "ForgeCells.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"

namespace {
constexpr const char* SKIN = "conversion";
constexpr const char* DONE = "转化成功！";

int qualityOf(const EquipmentData& eqp) {
    auto row = ForgeCells::rowOf(eqp);
    return row ? row->quality : 0;
}
}  // namespace

ConversionPanel::ConversionPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &ConversionPanel::onConvert);
    okBtn_->setEnabled(false);
    skin_->part<Clip>("grid1")->on(MouseEvent::CLICK, this, &ConversionPanel::onSourceCell);
    skin_->part<Clip>("grid2")->on(MouseEvent::CLICK, this, &ConversionPanel::onTargetCell);
    list_ = ForgeCells::strip(*skin_);
    list_->on(CustomList::ITEM_CLICK, this, &ConversionPanel::onStripTap);
    emptyAll();
    fillSources();
}

// Every strengthened piece, worn or not.
void ConversionPanel::fillSources() {
    std::vector<Ref<EquipmentData>> pieces;
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic)
        if (eqp->level > 0) pieces.push_back(eqp);
    showStrip(SOURCES, pieces);
}

// Every other piece of the source's quality below its level, worn or not.
void ConversionPanel::fillTargets() {
    std::vector<Ref<EquipmentData>> pieces;
    // eqp1_ must be set by now: onStripTap assigns it just before the call and onTargetCell tests
    // it.
    int quality = qualityOf(*eqp1_);
    // For a source at level 12, a piece of the same quality at 11 is offered and one at 12 is not;
    // level 0 is allowed here, unlike in fillSources.
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic)
        if (eqp != eqp1_ && qualityOf(*eqp) == quality && eqp->level < eqp1_->level) pieces.push_back(eqp);
    showStrip(TARGETS, pieces);
}

// Changes the mode, the pieces and the cells in one go, so a tap is read against the list that is
// on view.
void ConversionPanel::showStrip(int filterType, const std::vector<Ref<EquipmentData>>& pieces) {
    filterType_ = filterType;
    pieces_ = pieces;
    std::vector<Ref<DisplayObject>> cells;
    for (std::size_t i = 0; i < pieces_.size(); ++i) cells.push_back(ForgeCells::equipmentCell(*pieces_[i], i));
    list_->addItems(std::move(cells));
}

// Drops both choices with their pictures but leaves the button and the strip, which callers must
// bring up to date themselves.
void ConversionPanel::emptyAll() {
    for (const char* name : {"grid1", "grid2"}) ForgeCells::empty(*skin_->part<Clip>(name));
    for (const char* name : {"font1", "font2"}) skin_->part<DisplayObject>(name)->setVisible(true);
    ForgeCells::clearPreview(*skin_);
    eqp1_.reset();
    eqp2_.reset();
}

void ConversionPanel::canConversion() {
    okBtn_->setEnabled(ForgeCells::holdsPicture(*skin_->part<Clip>("grid1")) &&
                       ForgeCells::holdsPicture(*skin_->part<Clip>("grid2")));
}

void ConversionPanel::onStripTap(CustomEvent& e) {
    auto tapped = ForgeCells::tappedCell(*list_, e);
    auto at = std::find(list_->content().begin(), list_->content().end(), tapped);
    auto index = std::size_t(at - list_->content().begin());
    if (!tapped || index >= pieces_.size()) return;
    auto eqp = pieces_[index];
    if (filterType_ == SOURCES) {
        ForgeCells::clearPreview(*skin_);
        if (auto row = ForgeCells::rowOf(*eqp)) {
            ForgeCells::previewName(*skin_, *row);
            ForgeCells::previewUnknownRolls(*skin_);
            ForgeCells::previewBases(*skin_, *row, 1);
        }
        skin_->part<DisplayObject>("font1")->setVisible(false);
        auto source = skin_->part<Clip>("grid1");
        if (!ForgeCells::holdsPicture(*source)) ForgeCells::showEquipment(*source, *eqp);
        // Must come before fillTargets, which reads the source's quality and level from eqp1_.
        eqp1_ = eqp;
        fillTargets();
    } else {
        ForgeCells::pick(*list_, *tapped);
        eqp2_ = eqp;
        auto target = skin_->part<Clip>("grid2");
        // The strip keeps offering targets after a pick, so the cell may still hold an earlier
        // one.
        ForgeCells::empty(*target);
        ForgeCells::showEquipment(*target, *eqp);
        skin_->part<DisplayObject>("font2")->setVisible(false);
        canConversion();
    }
}

void ConversionPanel::onSourceCell() {
    if (ForgeCells::holdsPicture(*skin_->part<Clip>("grid1"))) {
        // The target goes too, since it was offered for this source's quality and level.
        emptyAll();
        fillSources();
    }
    canConversion();
}

void ConversionPanel::onTargetCell() {
    if (ForgeCells::holdsPicture(*skin_->part<Clip>("grid2"))) {
        ForgeCells::empty(*skin_->part<Clip>("grid2"));
        skin_->part<DisplayObject>("font2")->setVisible(true);
        eqp2_.reset();
        if (eqp1_) fillTargets();
    }
    canConversion();
}

void ConversionPanel::onConvert() {
    if (!eqp1_ || !eqp2_) return;
    CheckServerManager::inst().callServer(
        ServiceName::EQUIP_TRANSFORMATION,
        {{"equipmentId", eqp1_->equipmentId}, {"equipmentTransId", eqp2_->equipmentId}},
        {this, &ConversionPanel::ConversionSuccess});
}

// The reply carries no success flag: the levels it names are the pieces' own now.
void ConversionPanel::ConversionSuccess(const Value& reply) {
    std::int32_t gold = ReplyReader::number(reply["value"], ReplyReader::COUNT, "the yuanbao");
    std::int32_t fromId = ReplyReader::number(reply["equipmentId"], ReplyReader::COUNT, "the piece giving");
    std::int32_t fromLevel = ReplyReader::number(reply["equipmentLevel"], ReplyReader::COUNT, "its level");
    std::int32_t toId = ReplyReader::number(reply["equipmentTransId"], ReplyReader::COUNT, "the piece taking");
    std::int32_t toLevel = ReplyReader::number(reply["equipmentTransLevel"], ReplyReader::COUNT, "its level");
    UIManager::inst().info(Utils::getHtmlText(DONE, ColorConst::INFO_COLOR));
    RoleData::inst().setGold(gold);
    auto& store = ItemCenter::inst().equipmentIdDic;
    // Looked up by the ids in the reply, not through eqp1_ and eqp2_, which may have changed since
    // the request; a piece no longer in the store is skipped.
    if (auto at = store.find(fromId); at != store.end()) at->second->level = fromLevel;
    if (auto at = store.find(toId); at != store.end()) at->second->level = toLevel;
    emptyAll();
    okBtn_->setEnabled(false);
    // Runs after the levels are written: if levels 8 and 0 come back as 0 and 8, the first piece
    // leaves the strip and the second joins it.
    fillSources();
}
