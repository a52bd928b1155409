#include "ItemPanelNew.h"

#include <algorithm>
#include <vector>

#include "bagPageNew.h"
#include "framework/ds/ArrayCollection.h"
#include "framework/ui/controls/List.h"
#include "framework/ui/controls/RadioButtonGroup.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Grid.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

namespace {

constexpr const char* SKIN = "itemPanelNew";
// The tab bar's place of the equipment tab.
constexpr int EQUIPMENT_TAB = 1;

std::string pageName(int page) { return "page_" + std::to_string(page); }
std::string holderName(int cell) { return "grid_" + std::to_string(cell); }

// The bag orders by table id read as text, so 1001 comes before 21.
template <class T, class Id>
std::vector<Ref<T>> sortedByText(const std::map<std::int32_t, Ref<T>>& store, Id id) {
    std::vector<Ref<T>> records;
    for (const auto& [key, record] : store) records.push_back(record);
    std::stable_sort(records.begin(), records.end(), [id](const Ref<T>& a, const Ref<T>& b) {
        return std::to_string(id(*a)) < std::to_string(id(*b));
    });
    return records;
}

}  // namespace

ItemPanelNew::ItemPanelNew() {
    skin_ = addChild(Library::current().create(SKIN));
    strip_ = skin_->part<Clip>("list");
    marker_ = skin_->part<Clip>("page_move")->part<DisplayObject>("cell");
    list_ = UIComponent::create<List>(strip_);
    list_->setCellRenderer<bagPageNew>();
    auto pages = make<ArrayCollection>();
    for (int page = 0; page < PAGES; ++page) pages->addItem(Ref<Object>());
    list_->setDataProvider(pages);
    list_->setSelectable(true);
    tab_ = make<CustomTab>(std::vector{skin_->part<Clip>("type_1"), skin_->part<Clip>("type_2")},
                           CustomTab::Chosen{this, &ItemPanelNew::onTab});
    collateBtn_ = make<SoundButton>(skin_->part<Clip>("collateBtn"));
    collateBtn_->on(MouseEvent::CLICK, this, &ItemPanelNew::onCollate);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ItemPanelNew::onClose);
    strip_->on(MouseEvent::MOUSE_DOWN, this, &ItemPanelNew::onStripPress);
    buildCells();
    fill(ITEMS);
    showPage(0);
}

// The cells of an earlier bag are replaced under the same bag indexes, so the store writes only to these.
void ItemPanelNew::buildCells() {
    ItemCenter& center = ItemCenter::inst();
    for (int page = 1; page <= PAGES; ++page) {
        Ref<Clip> pageClip = strip_->part<Clip>(pageName(page));
        for (int cell = 1; cell <= CELLS_A_PAGE; ++cell) {
            int bagIndex = cell + (page - 1) * CELLS_A_PAGE;
            auto grid = pageClip->part<Container>(holderName(cell))->addChild(make<Grid>());
            grid->on(MouseEvent::CLICK, this, &ItemPanelNew::onCellTap);
            grids_[std::size_t(bagIndex - 1)] = grid;
            center.registerItemGrid(bagIndex, grid);
        }
    }
}

void ItemPanelNew::fill(int kind) {
    pageKind_ = kind;
    if (kind == ITEMS)
        fillItems();
    else if (kind == EQUIPMENT)
        fillEquipment();
    else if (kind == CARDS)
        fillCards();
}

void ItemPanelNew::fillItems() {
    ItemCenter& center = ItemCenter::inst();
    for (const auto& item : sortedByText(center.itemIdDic, [](const ItemData& i) { return i.cfgItemId; }))
        center.addItem(item);
}

// Worn pieces are the character screen's to show.
void ItemPanelNew::fillEquipment() {
    ItemCenter& center = ItemCenter::inst();
    for (const auto& eqp : sortedByText(center.equipmentIdDic, [](const EquipmentData& e) { return e.cfgEquipmentId; }))
        if (!eqp->isEquip) center.addEquipment(eqp->equipmentId);
}

void ItemPanelNew::fillCards() {
    ItemCenter& center = ItemCenter::inst();
    std::vector<std::int32_t> free;
    for (const auto& [id, card] : center.cardIdDic)
        if (!card->isEquip) free.push_back(id);
    for (std::int32_t id : free) center.addCardToBag(id);
}

// All three, so that no cell is left holding a record it does not show.
void ItemPanelNew::clearCells() {
    ItemCenter& center = ItemCenter::inst();
    center.cleanGridItem();
    center.cleanGridEquip();
    center.cleanGridCard();
}

// Under the guide lock the tab bar has changed its look already; the pages stay as they are.
void ItemPanelNew::onTab(const Ref<Clip>& tab) {
    if (isGuide) return;
    showFirstPage(tab->name() == "type_2" ? EQUIPMENT : ITEMS);
    if (pageKind_ == EQUIPMENT) GuideManager::inst().guideManeger();
}

void ItemPanelNew::showFirstPage(int kind) {
    stopFollowing();
    clearCells();
    list_->setSelectedIndex(0);
    fill(kind);
    if (glide_) Tween::killTweensOf(strip_);
    glide_ = {};
    strip_->setPosition(STRIP_X, stripY(0));
    showPage(0);
}

void ItemPanelNew::onCollate() {
    if (isGuide) return;
    clearCells();
    fill(pageKind_);
}

// The close button works under the guide lock too: it is the step the guide waits for.
void ItemPanelNew::onClose() {
    clearCells();
    UIManager::inst().openPanelInMain<ItemPanelNew>(true);
    GuideManager::inst().guideManeger();
}

// The cell says what it holds; what some earlier press left behind plays no part.
void ItemPanelNew::onCellTap(MouseEvent& e) {
    if (isGuide || dragged_) return;
    for (const auto& grid : grids_) {
        if (grid.get() != e.currentTarget()) continue;
        if (grid->hasIcon() && openTip(ItemCenter::inst().heldBy(grid))) GuideManager::inst().guideManeger();
        return;
    }
}

// A record the store no longer holds opens nothing.
bool ItemPanelNew::openTip(const Ref<Record>& held) {
    ItemCenter& center = ItemCenter::inst();
    TipManager& tips = TipManager::getInstance();
    int before = tips.openCount();
    if (auto item = held.as<ItemData>()) {
        auto stored = center.itemIdDic.find(item->itemId);
        if (stored == center.itemIdDic.end()) return false;
        tipped_ = stored->second;
        tips.showGoodsTip(stored->second);
    } else if (auto eqp = held.as<EquipmentData>()) {
        auto stored = center.equipmentIdDic.find(eqp->equipmentId);
        if (stored == center.equipmentIdDic.end()) return false;
        tipped_ = stored->second;
        tips.showEquipTip(stored->second);
    }
    return tips.openCount() > before;
}

void ItemPanelNew::onStripPress(MouseEvent& e) {
    if (isGuide) return;
    // A glide that a finger interrupts lands on its page at once, so the strip never rests between two pages.
    if (glide_) {
        Tween::killTweensOf(strip_);
        strip_->setY(stripY(glideTarget_));
        onGlided();
    }
    // Every press starts afresh: a swipe made before the guide's lock must not keep the lit cell from its tap.
    dragged_ = false;
    if (isGuideNow || !stage()) return;
    pressY_ = e.stageY;
    if (following_) return;
    following_ = true;
    stage()->on(MouseEvent::MOUSE_MOVE, this, &ItemPanelNew::onFingerMove);
    stage()->on(MouseEvent::RELEASE_OUTSIDE, this, &ItemPanelNew::onFingerUp);
}

void ItemPanelNew::onFingerMove(MouseEvent& e) {
    if (std::abs(e.stageY - pressY_) > DRAG_MARK) dragged_ = true;
}

void ItemPanelNew::onFingerUp(MouseEvent& e) {
    stopFollowing();
    double d = e.stageY - pressY_;
    if (d > TURN_DISTANCE)
        glideTo(std::max(pageIndex_ - 1, 0));
    else if (d < -TURN_DISTANCE)
        glideTo(std::min(pageIndex_ + 1, PAGES - 1));
}

void ItemPanelNew::stopFollowing() {
    following_ = false;
    if (!stage()) return;
    stage()->off(MouseEvent::MOUSE_MOVE, this, &ItemPanelNew::onFingerMove);
    stage()->off(MouseEvent::RELEASE_OUTSIDE, this, &ItemPanelNew::onFingerUp);
}

void ItemPanelNew::glideTo(int page) {
    glideTarget_ = page;
    glide_ = Tween::to(strip_, GLIDE_SECONDS, {{"y", stripY(page)}}, {.onComplete = {this, &ItemPanelNew::onGlided}});
}

void ItemPanelNew::onGlided() {
    glide_ = {};
    showPage(glideTarget_);
}

void ItemPanelNew::showPage(int page) {
    pageIndex_ = page;
    list_->setSelectedIndex(page);
    marker_->setY(MARKER_STEP * page + MARKER_TOP);
}

void ItemPanelNew::bagGuideBtn(const std::string& buttonName) {
    auto main = Main::instance();
    if (!main) return;
    if (buttonName == GuideManager::bagBtnEquipBtn) {
        main->guide(skin_->part<DisplayObject>("type_2"));
    } else if (buttonName == GuideManager::item) {
        guideFirstCell(*main);
    } else if (buttonName == GuideManager::equipTipsUseBtn || buttonName == GuideManager::ItemTipsUseBtn ||
               buttonName == GuideManager::okBtn) {
        main->guide(TipManager::getInstance().guide(buttonName));
    } else if (buttonName == GuideManager::closeBtn) {
        isGuide = true;
        main->guide(closeBtn_->display());
    }
}

// The step means the first piece of equipment, so the bag shows it whatever tab or page it was left on. The cell
// lies in the strip's window, which masks the shade of its page: a second shade, just under the window, covers the
// rest of the bag.
void ItemPanelNew::guideFirstCell(Main& main) {
    isGuideNow = true;
    showFirstPage(EQUIPMENT);
    tab_->setSelectedIndex(EQUIPMENT_TAB);
    skin_->setChildIndex(skin_->part<Clip>("window").get(), skin_->numChildren() - 1);
    auto holder = strip_->part<Clip>(pageName(1))->part<DisplayObject>(holderName(1));
    main.guide(holder, true, skin_, skin_->numChildren() - 1);
}
