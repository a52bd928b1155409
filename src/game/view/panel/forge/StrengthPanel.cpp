/*
 * Carries one strengthening attempt from the choice of a piece to the booking of the reply. place
 * sets the piece and its forge row, on which the odds, the price and the needs all depend, and
 * picks the material and gem stacks; charms come from later taps on the strip. updateButton
 * enables the button once both needs are covered, onForge sends the picks, and onForged changes
 * the store by what the reply says. The piece, its row and the three pick lists belong together,
 * so emptyView and place reset them as one.
 */
#include "StrengthPanel.h"

#include <algorithm>
#include <numeric>

#include "ForgeCells.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/GuideRequest.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "forge";
constexpr const char* FRAME = "forge/frame";
// Opened alone, the view lies under the frame's title.
constexpr double ALONE_Y = 60;

// These numbers are also the endings of the skin's part names, grid1 to grid4 and font1 to font4,
// and the loops run from PIECE to CHARM, so they must stay consecutive.
constexpr int PIECE = 1, MATERIAL = 2, GEM = 3, CHARM = 4;

constexpr const char* NO_PIECE = "请先放入一件你想要锻造的装备！";
constexpr const char* FORGED = "锻造成功！";
constexpr const char* NOT_FORGED = "锻造失败！";
constexpr const char* PRICE = "强化价格：";
constexpr const char* NO_RATE = "0";

// The currencies a forge row charges, by its comsuneType; the reply's "type" names the balance it set.
constexpr int YUANBAO = 1, BOUND_YUANBAO = 2, SILVER = 3;
// Zero is within the range too: onForged then sets no balance.
constexpr ReplyReader::Range CURRENCY = {0, SILVER};

const char* currencyName(int comsuneType) {
    switch (comsuneType) {
        case YUANBAO: return "元宝";
        case BOUND_YUANBAO: return "绑定元宝";
        default: return "银子";
    }
}

std::int64_t amountOf(const std::vector<Ref<ItemData>>& stacks) {
    // The 64-bit start value makes the whole sum run in 64 bits.
    return std::accumulate(stacks.begin(), stacks.end(), std::int64_t(0),
                           [](std::int64_t sum, const Ref<ItemData>& s) { return sum + s->amount; });
}

// Every stack but the last goes whole; the last makes up the need.
Value::List split(const std::vector<Ref<ItemData>>& stacks, std::int32_t need) {
    // Stacks of 5, 5 and 5 for a need of 12 give 5, 5 and 2. This holds only if the stacks cover
    // the need and all but the last fall short of it; pickStacks stops picking at that point, and
    // updateButton checks the cover before the button opens.
    Value::List amounts;
    std::int64_t before = 0;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        bool last = i + 1 == stacks.size();
        amounts.push_back(Value(double(last ? need - before : stacks[i]->amount)));
        before += stacks[i]->amount;
    }
    return amounts;
}

Value::List idsOf(const std::vector<Ref<ItemData>>& stacks) {
    Value::List ids;
    for (const auto& stack : stacks) ids.push_back(Value(double(stack->itemId)));
    return ids;
}

// The last row of the table with the piece's level and quality.
Ref<CfgForge> forgeInfoOf(const EquipmentData& eqp) {
    auto row = ForgeCells::rowOf(eqp);
    // The quality stands in the equipment table, not in the piece, so a piece missing there has no
    // forge row either.
    if (!row) return {};
    Ref<CfgForge> found;
    for (const auto& info : ConfigManager::inst().getCFGCache<CfgForge>())
        if (info->level == eqp.level && info->quality == row->quality) found = info;
    return found;
}

std::vector<std::int32_t> numbers(const Value& list, std::string_view what) {
    std::vector<std::int32_t> out;
    for (const Value& entry : ReplyReader::list(list, ReplyReader::ENTRIES, what))
        out.push_back(ReplyReader::number(entry, ReplyReader::COUNT, what));
    return out;
}

void takeStacks(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& amounts) {
    // Ids and amounts are paired by position; if one list is longer, its surplus entries are
    // passed over.
    for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i)
        ItemCenter::inst().delItemData(ids[i], amounts[i]);
}

}  // namespace

StrengthPanel::StrengthPanel(const Value& opening) {
    if (opening["alone"].toBool()) {
        // The frame is added before the skin and so lies beneath it. Inside the forge there is no
        // frame, and closeBtn_ stays null.
        frame_ = addChild(Library::current().create(FRAME));
        closeBtn_ = make<SoundButton>(frame_->part<Clip>("closeBtn"));
        closeBtn_->on(MouseEvent::CLICK, this, &StrengthPanel::onClose);
    }
    skin_ = addChild(Library::current().create(SKIN));
    if (frame_) skin_->setY(ALONE_Y);
    for (int n = PIECE; n <= CHARM; ++n) ForgeCells::empty(*cell(n));
    // Only the piece and charm cells take taps; the material and gem cells are filled by
    // pickStacks.
    cell(PIECE)->on(MouseEvent::CLICK, this, &StrengthPanel::onPieceCell);
    cell(CHARM)->on(MouseEvent::CLICK, this, &StrengthPanel::onCharmCell);
    forgeBtn_ = make<SoundButton>(skin_->part<Clip>("forgeBtn"));
    forgeBtn_->on(MouseEvent::CLICK, this, &StrengthPanel::onForge);
    forgeBtn_->setEnabled(false);
    list_ = ForgeCells::strip(*skin_);
    list_->on(CustomList::ITEM_CLICK, this, &StrengthPanel::onStripTap);
    ForgeCells::clearPreview(*skin_);
    skin_->part<TextField>("price")->setText("");
    skin_->part<TextField>("rateTxt")->setText(NO_RATE);
}

Ref<Clip> StrengthPanel::cell(int n) const { return skin_->part<Clip>("grid" + std::to_string(n)); }

// Leaves the strip and the button alone, so its callers go on with fillPieces and updateButton.
void StrengthPanel::emptyView() {
    for (int n = PIECE; n <= CHARM; ++n) {
        ForgeCells::empty(*cell(n));
        skin_->part<DisplayObject>("font" + std::to_string(n))->setVisible(true);
    }
    ForgeCells::clearPreview(*skin_);
    skin_->part<TextField>("price")->setText("");
    curForgeInfo_.reset();
    curMainEqp_.reset();
    skin_->part<TextField>("rateTxt")->setText(NO_RATE);
    clicks1_.clear();
    clicks2_.clear();
    clicks3_.clear();
}

// Every unworn piece, in the store's order.
void StrengthPanel::fillPieces() {
    pieces_.clear();
    std::vector<Ref<Clip>> cells;
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic) {
        if (eqp->isEquip) continue;
        // The index is taken before the piece is stored, and both lists grow together, so the cell
        // at position 2 stands for pieces_[2]. onStripTap relies on this.
        cells.push_back(ForgeCells::equipmentCell(*eqp, pieces_.size()));
        pieces_.push_back(eqp);
    }
    showStrip(std::move(cells), Strip::PIECES);
}

// The charms the placed piece's row takes; a piece without a row takes none.
void StrengthPanel::fillCharms() {
    charms_.clear();
    std::vector<Ref<Clip>> cells;
    if (curForgeInfo_) {
        for (const auto& [id, stack] : ItemCenter::inst().itemIdDic) {
            if (stack->cfgItemId != curForgeInfo_->luckyItem) continue;
            cells.push_back(ForgeCells::itemCell(*stack, charms_.size()));
            charms_.push_back(stack);
        }
    }
    showStrip(std::move(cells), Strip::CHARMS);
}

void StrengthPanel::showStrip(std::vector<Ref<Clip>> cells, Strip kind) {
    // The kind has to change together with the cells, since onStripTap uses it to choose between
    // pieces_ and charms_.
    showing_ = kind;
    // An empty strip resets this to null, so it does not keep a cell of the strip before.
    needEquip_ = cells.empty() ? Ref<Clip>() : cells.front();
    list_->addItems({cells.begin(), cells.end()});
}

void StrengthPanel::updateButton() {
    // The row is tested before its needs are read. Stacks of 6 and 5 cover a need of 10; charms
    // are optional and do not count here.
    forgeBtn_->setEnabled(curMainEqp_ && curForgeInfo_ && amountOf(clicks1_) >= curForgeInfo_->styffCounts &&
                          amountOf(clicks2_) >= curForgeInfo_->gemCount);
}

void StrengthPanel::advanceGuide() { GuideManager::inst().guideManeger(); }

// A placed piece goes back, and with it every pick; the strip offers the pieces again.
void StrengthPanel::onPieceCell() {
    // With nothing placed, a tap only builds the strip of pieces again.
    if (ForgeCells::holdsPicture(*cell(PIECE)) || curMainEqp_) emptyView();
    fillPieces();
    updateButton();
    advanceGuide();
}

void StrengthPanel::onCharmCell() {
    // Tapping the filled cell takes back all the charms at once and returns the odds to their
    // base. fillCharms then builds new cells, so the ones greyed before can be picked again.
    if (!clicks3_.empty()) {
        showRate(0);
        ForgeCells::empty(*cell(CHARM));
        skin_->part<DisplayObject>("font4")->setVisible(true);
        clicks3_.clear();
    }
    if (curMainEqp_) {
        fillCharms();
        updateButton();
    } else {
        UIManager::inst().info(Utils::getHtmlText(NO_PIECE, ColorConst::ALERT_COLOR));
    }
    advanceGuide();
}

void StrengthPanel::onStripTap(CustomEvent& e) {
    auto tapped = ForgeCells::tappedCell(*list_, e);
    if (!tapped) return;
    auto at = std::find(list_->content().begin(), list_->content().end(), tapped);
    // The position in the strip, not the cell's name, leads to the data. The size checks below
    // keep a position without an entry from being used.
    auto index = std::size_t(at - list_->content().begin());
    if (showing_ == Strip::PIECES && index < pieces_.size()) {
        ForgeCells::pick(*list_, *tapped);
        place(pieces_[index]);
    } else if (showing_ == Strip::CHARMS && index < charms_.size()) {
        auto stack = charms_[index];
        // A stack can be picked once only, and picking ends when the amount is reached. For an
        // amount of 3 and stacks of 2 each, the second is still accepted (2 is below 3) and a
        // third is refused (4 is not).
        if (std::find(clicks3_.begin(), clicks3_.end(), stack) != clicks3_.end()) return;
        if (!curForgeInfo_ || amountOf(clicks3_) >= curForgeInfo_->luckyAmount) return;
        // Several charm stacks may be grey together, so the other cells are not cleared as
        // ForgeCells::pick would do.
        Utils::pickGray(*tapped);
        addCharm(stack);
    }
}

// A piece past the forge's rows is placed and named, and nothing more: no odds, no price, no picks.
void StrengthPanel::place(const Ref<EquipmentData>& eqp) {
    // Piece and row are set first because showPreview, showRate and updateButton read them from
    // the members.
    curMainEqp_ = eqp;
    curForgeInfo_ = forgeInfoOf(*eqp);
    for (int n = PIECE; n <= CHARM; ++n) {
        ForgeCells::empty(*cell(n));
        // Hides the caption of the piece's cell alone; pickStacks and addCharm hide the others as
        // they fill their cells.
        skin_->part<DisplayObject>("font" + std::to_string(n))->setVisible(n != PIECE);
    }
    ForgeCells::showEquipment(*cell(PIECE), *eqp);
    clicks1_.clear();
    clicks2_.clear();
    clicks3_.clear();
    showPreview();
    if (curForgeInfo_) {
        showRate(0);
        pickStacks(curForgeInfo_->stuffId, curForgeInfo_->styffCounts, clicks1_, MATERIAL);
        pickStacks(curForgeInfo_->gem, curForgeInfo_->gemCount, clicks2_, GEM);
    } else {
        skin_->part<TextField>("rateTxt")->setText(NO_RATE);
    }
    updateButton();
    advanceGuide();
}

// Reads the forge row without a test, so it may be called only after onStripTap has checked that
// there is one.
void StrengthPanel::addCharm(const Ref<ItemData>& stack) {
    clicks3_.push_back(stack);
    auto charm = cell(CHARM);
    ForgeCells::empty(*charm);
    if (auto row = ConfigManager::inst().getCFGById<CfgItem>(curForgeInfo_->luckyItem)) {
        ForgeCells::showItem(*charm, *row);
        // The bonus is the value of one charm, however many stacks are picked.
        showRate(row->value);
    }
    ForgeCells::showCount(*charm, amountOf(clicks3_), curForgeInfo_->luckyAmount);
    skin_->part<DisplayObject>("font4")->setVisible(false);
    updateButton();
    advanceGuide();
}

// Stacks are taken in the store's order until they make the need; the count tells all the player holds.
void StrengthPanel::pickStacks(std::int32_t cfgItemId, std::int32_t need, std::vector<Ref<ItemData>>& picks, int n) {
    // For a need of 10 and stacks of 6, 3, 5 and 4, the first three are picked, since the totals
    // before them (0, 6 and 9) fall short. The fourth is only counted, and the cell shows 18/10.
    // The picks must be empty on entry, which place sees to.
    std::int64_t total = 0;
    for (const auto& [id, stack] : ItemCenter::inst().itemIdDic) {
        if (stack->cfgItemId != cfgItemId) continue;
        if (total < need) picks.push_back(stack);
        total += stack->amount;
    }
    auto target = cell(n);
    ForgeCells::empty(*target);
    if (auto row = ConfigManager::inst().getCFGById<CfgItem>(cfgItemId)) ForgeCells::showItem(*target, *row);
    ForgeCells::showCount(*target, total, need);
    skin_->part<DisplayObject>("font" + std::to_string(n))->setVisible(false);
}

void StrengthPanel::showRate(double bonus) {
    if (!curForgeInfo_) return;
    // The row's ratio counts against the player: a ratio of 0.3 shows 0.7 as a percentage, and a
    // charm worth 0.1 raises that to 0.8.
    skin_->part<TextField>("rateTxt")->setText(Utils::percentText(1 - curForgeInfo_->ratio + bonus));
}

void StrengthPanel::showPreview() {
    // Clearing comes first because each early return below leaves the remaining lines as they are.
    // The base attributes and the price wait for the forge row, which supplies their factor and
    // cost.
    ForgeCells::clearPreview(*skin_);
    skin_->part<TextField>("price")->setText("");
    auto row = curMainEqp_ ? ForgeCells::rowOf(*curMainEqp_) : Ref<CfgEquipment>();
    if (!row) return;
    ForgeCells::previewName(*skin_, *row);
    ForgeCells::previewRolled(*skin_, *curMainEqp_, false);
    if (!curForgeInfo_) return;
    ForgeCells::previewBases(*skin_, *row, curForgeInfo_->effectValue);
    skin_->part<TextField>("price")->setText(PRICE + std::to_string(curForgeInfo_->price) +
                                             currencyName(curForgeInfo_->comsuneType));
}

// Only the first charm is named, and always as one: the server knows what a charm is worth.
void StrengthPanel::onForge() {
    if (!curMainEqp_ || !curForgeInfo_) return;
    // Ids and amounts are built from the same picks in the same order, so entry n of one list
    // belongs to entry n of the other. A luckyItemId of 0 stands for no charm.
    Value args = {
        {"equipmentId", curMainEqp_->equipmentId},
        {"stuffEquipmentItem", idsOf(clicks1_)},
        {"stuffEquipmentAmountList", split(clicks1_, curForgeInfo_->styffCounts)},
        {"itemList", idsOf(clicks2_)},
        {"itemAmountList", split(clicks2_, curForgeInfo_->gemCount)},
        {"luckyItemId", clicks3_.empty() ? 0 : clicks3_.front()->itemId},
        {"luckyItemAmount", 1},
    };
    GuideRequest::send(ServiceName::FORGE, std::move(args), {this, &StrengthPanel::onForged});
}

// Won or lost, the attempt is paid: the balance, the level and the stacks follow the reply, also once the view
// has gone.
void StrengthPanel::onForged(const Value& reply) {
    // The whole reply is read before anything is changed, so if a read fails, no part of the
    // attempt has been booked yet. Keep new reads in this block.
    bool success = reply["success"].toBool();
    int currency = ReplyReader::number(reply["type"], CURRENCY, "the currency charged");
    std::int32_t balance = ReplyReader::number(reply["value"], ReplyReader::COUNT, "the balance");
    std::int32_t id = ReplyReader::number(reply["equipmentId"], ReplyReader::COUNT, "the piece strengthened");
    std::int32_t level = ReplyReader::number(reply["level"], ReplyReader::COUNT, "the level");
    auto stuff = numbers(reply["stuffEquipmentItem"], "the material stacks");
    auto stuffAmounts = numbers(reply["stuffEquipmentAmountList"], "the material taken");
    auto gems = numbers(reply["itemList"], "the gem stacks");
    auto gemAmounts = numbers(reply["itemAmountList"], "the gems taken");
    std::int32_t charm = ReplyReader::number(reply["luckyItemId"], ReplyReader::COUNT, "the charm");

    UIManager::inst().info(success ? Utils::getHtmlText(FORGED, ColorConst::INFO_COLOR)
                                   : Utils::getHtmlText(NOT_FORGED, ColorConst::ALERT_COLOR));
    if (currency != 0) ItemCenter::inst().changeTreasure(currency, balance);
    auto& store = ItemCenter::inst().equipmentIdDic;
    // The piece is looked up again by id, because it may have left the store while the request was
    // under way.
    if (auto at = store.find(id); at != store.end()) at->second->level = level;
    // The amounts come from the reply and not from the pick lists, which the player may have
    // changed in the meantime.
    takeStacks(stuff, stuffAmounts);
    takeStacks(gems, gemAmounts);
    if (charm != 0) ItemCenter::inst().delItemData(charm, 1);

    // The view is rebuilt after the store is updated, since fillPieces reads the store and must
    // find the new level there.
    emptyView();
    fillPieces();
    updateButton();
    // A view that has left the stage still books the result but must not move the guide on.
    if (stage()) advanceGuide();
}

void StrengthPanel::onClose() { UIManager::inst().openPanelInMain<StrengthPanel>(true); }

void StrengthPanel::forgeGuideBtn(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    auto toTop = [](DisplayObject& part) {
        // Raises a part among its siblings only; a part without a parent is left alone.
        if (Container* parent = part.parent()) parent->setChildIndex(&part, parent->numChildren() - 1);
    };
    if (button == GuideManager::forgeGrid1 || button == GuideManager::forgeGrid4 ||
        button == GuideManager::forgeInBtn) {
        // When the view stands alone this also brings the skin above its frame.
        toTop(*skin_);
        Ref<DisplayObject> lit = button == GuideManager::forgeGrid1   ? Ref<DisplayObject>(cell(PIECE))
                                 : button == GuideManager::forgeGrid4 ? Ref<DisplayObject>(cell(CHARM))
                                                                      : forgeBtn_->display();
        main->guide(lit);
    } else if (button == GuideManager::needEquip) {
        toTop(*list_);
        // toTop has just made the strip the skin's last child, so numChildren() - 1 is the strip's
        // own index.
        main->guide(needEquip_, true, skin_, skin_->numChildren() - 1);
    }
}
