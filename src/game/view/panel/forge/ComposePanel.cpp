/*
 * Gathers fragment stacks tapped on a strip and asks the server to compose a piece from them.
 * stacks_ runs parallel to the strip's cells, so a tap is turned into a stack by position, and
 * fillList rebuilds the two together. The chosen stacks wait in fragmentList_ while the cells show
 * the running count; the request takes its ids and amounts from there. The reply settles the
 * store, and then the cells, the choice, the button and the strip return to their starting state.
 */
#include "ComposePanel.h"

#include <algorithm>
#include <numeric>

#include "ForgeCells.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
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
constexpr const char* SKIN = "compose";
constexpr const char* DONE = "合成成功！";
constexpr const char* NOT_DONE = "合成失败！";

// Adds in 64 bits, so several large stacks together cannot wrap a 32-bit total; an empty choice
// gives 0.
std::int64_t amountOf(const std::vector<Ref<ItemData>>& stacks) {
    return std::accumulate(stacks.begin(), stacks.end(), std::int64_t(0),
                           [](std::int64_t sum, const Ref<ItemData>& s) { return sum + s->amount; });
}

bool isFragment(const ItemData& stack) {
    auto row = ForgeCells::rowOf(stack);
    return row && row->type == ForgeCells::FRAGMENT;
}

std::vector<std::int32_t> numbers(const Value& list, std::string_view what) {
    std::vector<std::int32_t> out;
    for (const Value& entry : ReplyReader::list(list, ReplyReader::ENTRIES, what))
        out.push_back(ReplyReader::number(entry, ReplyReader::COUNT, what));
    return out;
}
}  // namespace

ComposePanel::ComposePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
    okBtn_->on(MouseEvent::CLICK, this, &ComposePanel::onCompose);
    okBtn_->setEnabled(false);
    skin_->part<Clip>("grid1")->on(MouseEvent::CLICK, this, &ComposePanel::onFragmentCell);
    list_ = ForgeCells::strip(*skin_);
    list_->on(CustomList::ITEM_CLICK, this, &ComposePanel::onStripTap);
    emptyCells();
    fillList();
}

// Scans the whole table on each call and gives null when no row names the fragment; both callers
// test for that.
Ref<CfgEquipment> ComposePanel::targetOf(std::int32_t cfgItemId) {
    Ref<CfgEquipment> found;
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgEquipment>())
        if (row->fragmentId == cfgItemId) found = row;
    return found;
}

// Every fragment in the store, or only those of one kind.
void ComposePanel::fillList(std::int32_t onlyKind) {
    stacks_.clear();
    std::vector<Ref<DisplayObject>> cells;
    for (const auto& [id, stack] : ItemCenter::inst().itemIdDic) {
        if (!isFragment(*stack) || (onlyKind != 0 && stack->cfgItemId != onlyKind)) continue;
        // The cell's index is the stack's place in stacks_, read before the push: the first cell
        // gets 0, the next 1, with skipped items leaving no gap.
        cells.push_back(ForgeCells::itemCell(*stack, stacks_.size()));
        stacks_.push_back(stack);
    }
    list_->addItems(std::move(cells));
}

// Resets the view alone: fragmentList_ and the button keep their state, so a caller that drops the
// choice must clear those itself.
void ComposePanel::emptyCells() {
    for (const char* name : {"grid1", "grid2"}) ForgeCells::empty(*skin_->part<Clip>(name));
    for (const char* name : {"font1", "font2"}) skin_->part<DisplayObject>(name)->setVisible(true);
    ForgeCells::clearPreview(*skin_);
}

void ComposePanel::cancompose() { okBtn_->setEnabled(ForgeCells::holdsPicture(*skin_->part<Clip>("grid1"))); }

void ComposePanel::showEqpDetails(const CfgEquipment& row) {
    ForgeCells::clearPreview(*skin_);
    ForgeCells::previewName(*skin_, row);
    ForgeCells::previewUnknownRolls(*skin_);
    ForgeCells::previewBases(*skin_, row, 1);
}

void ComposePanel::onStripTap(CustomEvent& e) {
    auto tapped = ForgeCells::tappedCell(*list_, e);
    // For a cell that is not found, index equals the strip's length, which is also the size of
    // stacks_, so the bound check turns the tap away.
    auto at = std::find(list_->content().begin(), list_->content().end(), tapped);
    auto index = std::size_t(at - list_->content().begin());
    if (tapped && index < stacks_.size()) gridChoseClick(stacks_[index], index);
}

// A fragment that makes no piece takes no tap: there is nothing to count it against.
void ComposePanel::gridChoseClick(const Ref<ItemData>& stack, std::size_t index) {
    // Compares references, so a stack goes in once, while another stack of the same kind may still
    // join it.
    if (std::find(fragmentList_.begin(), fragmentList_.end(), stack) != fragmentList_.end()) return;
    auto target = targetOf(stack->cfgItemId);
    if (!target) return;
    std::int64_t sum = amountOf(fragmentList_);
    std::int32_t need = target->fragmentNumber;
    showEqpDetails(*target);
    for (const char* name : {"font1", "font2"}) skin_->part<DisplayObject>(name)->setVisible(false);
    // Enough is chosen already, so the tap has only refreshed the preview. With a need of 50 and
    // 30 chosen, a stack of 40 is still accepted; the tap after it stops here at 70.
    if (sum >= need) return;

    if (fragmentList_.empty()) {
        fillList(stack->cfgItemId);
        auto kept = std::find(stacks_.begin(), stacks_.end(), stack);
        if (kept != stacks_.end()) Utils::pickGray(*list_->content()[std::size_t(kept - stacks_.begin())]);
    } else {
        Utils::pickGray(*list_->content()[index]);
    }
    fragmentList_.push_back(stack);
    sum += stack->amount;

    auto fragments = skin_->part<Clip>("grid1");
    if (!ForgeCells::holdsPicture(*fragments))
        if (auto row = ForgeCells::rowOf(*stack)) ForgeCells::showItem(*fragments, *row);
    ForgeCells::showCount(*fragments, sum, need);
    auto piece = skin_->part<Clip>("grid2");
    if (!ForgeCells::holdsPicture(*piece)) ForgeCells::showEquipmentRow(*piece, *target);
    cancompose();
    GuideManager::inst().guideManeger();
}

void ComposePanel::onFragmentCell() {
    // A tap on the filled cell takes back the whole choice, not one stack, and lifts the filter by
    // kind.
    if (ForgeCells::holdsPicture(*skin_->part<Clip>("grid1"))) {
        emptyCells();
        fragmentList_.clear();
        fillList();
    }
    cancompose();
}

// The last stack makes up the need; the server tells whether the stacks hold it.
void ComposePanel::onCompose() {
    if (fragmentList_.empty()) return;
    auto target = targetOf(fragmentList_.front()->cfgItemId);
    if (!target) return;
    Value::List ids, amounts;
    std::int64_t before = 0;
    // With a need of 50 and stacks of 30 and 40, the amounts sent are 30 and 20, because `before`
    // is 30 when the last stack is reached. A lone stack is sent with the full need, whatever it
    // holds.
    for (std::size_t i = 0; i < fragmentList_.size(); ++i) {
        const auto& stack = fragmentList_[i];
        ids.push_back(Value(stack->itemId));
        amounts.push_back(Value(i + 1 == fragmentList_.size() ? target->fragmentNumber - before : stack->amount));
        before += stack->amount;
    }
    GuideRequest::send(ServiceName::COMPOSE, {{"stuffList", ids}, {"stuffAmountList", amounts}},
                       {this, &ComposePanel::composeSuccess});
}

// A failed attempt still takes what the reply says it took, and gives what it gives. The piece is read, and
// refused whole when it breaks its bounds, before any stack goes, so the result's toast comes under the piece's.
void ComposePanel::composeSuccess(const Value& reply) {
    auto ids = numbers(reply["stuffId"], "the fragment stacks");
    auto amounts = numbers(reply["stuffNum"], "the fragments taken");
    ItemCenter::inst().getReward(ReplyReader::object(reply["reward"], "the piece made"));
    UIManager::inst().info(reply["isSuccess"].toBool() ? Utils::getHtmlText(DONE, ColorConst::INFO_COLOR)
                                                       : Utils::getHtmlText(NOT_DONE, ColorConst::ALERT_COLOR));
    // Pairs ids with amounts up to the shorter list: three ids with two amounts take from two
    // stacks.
    for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i)
        ItemCenter::inst().delItemData(ids[i], amounts[i]);
    emptyCells();
    fragmentList_.clear();
    okBtn_->setEnabled(false);
    fillList();
    // The reply may come once the panel is off the stage; the guide is then left alone.
    if (stage()) GuideManager::inst().guideManeger();
}

void ComposePanel::forgeGuideBtn(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    if (button == GuideManager::composeGrid1) {
        if (list_->content().empty()) return;
        // The last child index puts the strip above the skin's other children.
        skin_->setChildIndex(list_.get(), skin_->numChildren() - 1);
        main->guide(list_->content().front(), true, skin_, skin_->numChildren() - 1);
    } else if (button == GuideManager::composeInBtn) {
        skin_->setChildIndex(okBtn_->display().get(), skin_->numChildren() - 1);
        main->guide(okBtn_->display());
    }
}
