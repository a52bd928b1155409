#include "MallPanel.h"

#include <algorithm>

#include "MallBuyAlert.h"
#include "MallGoods.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/cfg/CfgShop.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/AneManager.h"
#include "game/view/Main.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "MailPanelNew";
constexpr const char* ROW = "shopMallGoods";
constexpr const char* BADGE = "fragmentIcon";
constexpr int LIST_X = 46, LIST_Y = 174, LIST_WIDTH = 580, LIST_HEIGHT = 464, LIST_GAP = 2;
// A picture stands a little inside its 100 × 100 cell.
constexpr double PICTURE_SCALE = 0.8, PICTURE_AT = 10, CELL = 100;
// The mall's tabs from the left, by the sell type each lists; the third, the vouchers', is never shown.
constexpr int TAB_TYPES[] = {MallPanel::FIRST_TAB, MallPanel::YUANBAO, MallPanel::VOUCHER};
constexpr int VOUCHER_TAB = 2;

// The one currency mark a row keeps: its tab's, the yuanbao for the first tab and for any other.
int markOf(int sellType) {
    return sellType == MallPanel::VOUCHER || sellType == MallPanel::SILVER ? sellType : MallPanel::YUANBAO;
}
}  // namespace

MallPanel::MallPanel(const Value& data) : type_(data["type"].toInt() == GROCERY ? GROCERY : MALL) {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &MallPanel::onClose);
    rechargeBtn_ = make<SoundButton>(skin_->part<Clip>("rechargeBtn"));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    auto type1 = skin_->part<Clip>("type1");
    if (type_ == MALL) {
        tabs_ = make<CustomTab>(std::vector<Ref<Clip>>{type1, skin_->part<Clip>("type2"), skin_->part<Clip>("type3")},
                                CustomTab::Chosen{this, &MallPanel::onTab});
        showGoods(FIRST_TAB);
        skin_->part<Clip>("type3")->setVisible(false);
        rechargeBtn_->on(MouseEvent::CLICK, this, &MallPanel::onRecharge);
        return;
    }
    skin_->part<Clip>("type2")->setVisible(false);
    skin_->part<Clip>("type3")->setVisible(false);
    // The grocery's one tab only names the shop.
    tabs_ = make<CustomTab>(std::vector<Ref<Clip>>{type1});
    tabs_->setMouseEnabled(false);
    type1->part<TextField>("label")->setText(GROCERY_TAB);
    showGoods(SILVER);
    rechargeBtn_->setVisible(false);
    skin_->part<TextField>("shopDesc")->setText("");
}

Ref<MallBuyAlert> MallPanel::buyAlert() const {
    Ref<MallBuyAlert> alert = alert_.lock();
    return alert && alert->parent() ? alert : Ref<MallBuyAlert>();
}

// While the guide's close step runs a tab keeps the goods and the tab they belong to.
void MallPanel::onTab(const Ref<Clip>&) {
    int picked = tabs_->selectedIndex();
    if (isGuide_) {
        auto shown = std::find(std::begin(TAB_TYPES), std::end(TAB_TYPES), currentType_);
        tabs_->setSelectedIndex(int(shown - std::begin(TAB_TYPES)));
        return;
    }
    if (picked < 0 || picked > VOUCHER_TAB) return;
    showGoods(TAB_TYPES[picked]);
    GuideManager::inst().guideManeger();
}

// The rows of the sell type in the table's order; a row whose goods no table holds is left out.
void MallPanel::showGoods(int sellType) {
    currentType_ = sellType;
    offers_.clear();
    buyBtns_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (const auto& offer : ConfigManager::inst().getCFGCache<CfgShop>()) {
        if (offer->sellType != sellType) continue;
        auto row = goodsRow(*offer, offers_.size() + 1);
        if (!row) continue;
        offers_.push_back(offer);
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

Ref<Clip> MallPanel::goodsRow(const CfgShop& offer, std::size_t place) {
    auto goods = MallGoods::of(offer);
    if (!goods) return {};
    auto row = Library::current().create(ROW);
    std::string name = std::to_string(place);
    row->setName(name);
    shadeRow(*row, place - 1);
    auto grid = row->part<Clip>("grid");
    auto picture = grid->part<Container>("sp")->addChild(make<IconLoader>(goods->picture));
    picture->setMouseEnabled(false);
    picture->setScale(PICTURE_SCALE);
    picture->setPosition(PICTURE_AT, PICTURE_AT);
    auto quality = grid->part<Clip>("quality");
    quality->setVisible(goods->quality > 0);
    if (goods->quality > 0) quality->gotoAndStop(goods->quality);
    if (goods->fragment) {
        auto badge = grid->part<Container>("topLayer")->addChild(Library::current().create(BADGE));
        badge->setMouseEnabled(false);
        badge->setX(CELL - badge->width());
    }
    grid->part<TextField>("num")->setText(offer.number > 1 ? std::to_string(offer.number) : "");
    grid->on(MouseEvent::CLICK, this, &MallPanel::onPictureTap);
    row->part<TextField>("desc")->setText(goods->name);
    row->part<TextField>("price")->setText(std::to_string(offer.price));
    int mark = markOf(offer.sellType);
    for (int k = YUANBAO; k <= SILVER; ++k)
        row->part<DisplayObject>("currencyType_" + std::to_string(k))->setVisible(k == mark);
    auto button = make<SoundButton>(row->part<Clip>("buyBtn"));
    button->setName(name);
    button->on(MouseEvent::CLICK, this, &MallPanel::onBuyTap);
    buyBtns_.push_back(button);
    return row;
}

Ref<CfgShop> MallPanel::offerOf(Event& e) const {
    if (list_->touchState() == CustomList::DRAGGING) return {};
    std::optional<std::string> name;
    if (auto* button = dynamic_cast<SoundButton*>(e.currentTarget()))
        name = button->name();
    else if (auto* grid = dynamic_cast<DisplayObject*>(e.currentTarget()); grid && grid->parent())
        name = grid->parent()->name();
    auto place = name ? placeNamed(*name) : std::nullopt;
    return place && *place >= 1 && *place <= offers_.size() ? offers_[*place - 1] : Ref<CfgShop>();
}

// The tips find the goods by id alone; a card has no tip to show.
void MallPanel::onPictureTap(Event& e) {
    Ref<CfgShop> offer = offerOf(e);
    if (!offer) return;
    if (auto goods = ItemCenter::inst().getCFGDataById(offer->value)) EctypeGoods::showTip(*goods);
}

void MallPanel::onBuyTap(Event& e) {
    if (isGuide_) return;
    Ref<CfgShop> offer = offerOf(e);
    if (!offer) return;
    auto alert = make<MallBuyAlert>(offer);
    alert->open();
    alert_ = alert;
    GuideManager::inst().guideManeger();
}

void MallPanel::onClose() {
    UIManager::inst().openPanelInMain<MallPanel>(true);
    GuideManager::inst().guideManeger();
}

// The payment's outcome comes back with the world poll; the mall stays open.
void MallPanel::onRecharge() { AneManager::getInstance().pay(RECHARGE_PRICE, RECHARGE_RATE); }

void MallPanel::mallGuideBtn(const std::string& buttonName) {
    auto main = Main::instance();
    if (!main) return;
    if (buttonName == GuideManager::buyBtn) {
        if (buyBtns_.empty()) return;
        // The first row over the others and the list over the rest of the skin, so that the shade laid under the
        // list dims all but the lit button.
        auto button = buyBtns_.front()->display();
        Container* row = button->parent();
        const Ref<Sprite>& holder = list_->holder();
        if (row && row->parent() == holder.get()) holder->setChildIndex(row, holder->numChildren() - 1);
        skin_->setChildIndex(list_.get(), skin_->numChildren() - 1);
        main->guide(button, true, skin_, skin_->numChildren() - 1);
    } else if (buttonName == GuideManager::closeBtn) {
        isGuide_ = true;
        main->guide(closeBtn_->display());
    } else if (buttonName == GuideManager::mall_type3) {
        main->guide(skin_->part<Clip>("type2"));
    } else if (buttonName == GuideManager::mallOkBtn) {
        if (auto alert = buyAlert()) main->guide(alert->okBtn());
    }
}
