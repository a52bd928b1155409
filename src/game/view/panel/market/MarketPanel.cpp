/*
 * Switches the market between its views under one skin. A tab choice reaches onTab, which has
 * build make a new view and show put it in place of the old one; a search takes the same last step
 * with a view of its own. curTab_ records the tab in force, so onTab can tell a repeated tap from
 * a switch.
 */
#include "MarketPanel.h"

#include <string>

#include "MarketBuyView.h"
#include "MarketFetchView.h"
#include "MarketOffShelve.h"
#include "MarketSearchView.h"
#include "MarketSellView.h"
#include "game/configs/ColorConst.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "market";
constexpr int TAB_COUNT = 4;
// Every view stands on the corner of the panel's page.
constexpr double VIEW_X = 44, VIEW_Y = 190;
}  // namespace

MarketPanel::MarketPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    std::vector<Ref<Clip>> tabs;
    // The clips are collected in the order of the Tab values, as onTab casts the selected index
    // straight to a Tab: tab1 is BUY (0) and tab4 is OFF_SHELVE (3).
    for (int i = 1; i <= TAB_COUNT; ++i) tabs.push_back(skin_->part<Clip>("tab" + std::to_string(i)));
    tabs_ = make<CustomTab>(std::move(tabs), CustomTab::Chosen{this, &MarketPanel::onTab});
    tabs_->setSelectedIndex(BUY);
    nameInput_ = skin_->part<TextField>("nameInput");
    nameInput_->on(FocusEvent::FOCUS_IN, this, &MarketPanel::onNameFocus);
    searchBtn_ = make<SoundButton>(skin_->part<Clip>("search"));
    searchBtn_->on(MouseEvent::CLICK, this, &MarketPanel::onSearch);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &MarketPanel::onClose);
    show(build(BUY));
}

// The one place that knows which class shows each tab's view.
Ref<Sprite> MarketPanel::build(Tab tab) {
    switch (tab) {
        case BUY: return make<MarketBuyView>();
        case SELL: return make<MarketSellView>();
        case FETCH: return make<MarketFetchView>();
        case OFF_SHELVE: return make<MarketOffShelve>();
    }
    // Reached only by a value outside the enum; the empty reference is no view that show could
    // place.
    return {};
}

void MarketPanel::onTab(const Ref<Clip>&) {
    int tab = tabs_->selectedIndex();
    // BUY is let through even when current, which also leads back from search results to the
    // category tree, since a search sets curTab_ to BUY.
    if (tab == curTab_ && tab != BUY) return;
    curTab_ = tab;
    show(build(Tab(tab)));
}

void MarketPanel::onNameFocus() { nameInput_->setText(""); }

// The search's listings take the buy tab's place, and the buy tab becomes the current one.
void MarketPanel::onSearch() {
    std::string name = nameInput_->text();
    // An empty name only brings up the notice; the view on show and the tab stay as they were.
    if (name.empty()) {
        UIManager::inst().info(Utils::getHtmlText(NO_NAME, ColorConst::ALERT_COLOR));
        return;
    }
    show(make<MarketSearchView>(std::move(name)));
    tabs_->setSelectedIndex(BUY);
    curTab_ = BUY;
}

void MarketPanel::show(Ref<Sprite> view) {
    // On the first call, from the constructor, there is no view to remove yet.
    if (view_) view_->removeFromParent();
    view_ = addChild(std::move(view));
    view_->setPosition(VIEW_X, VIEW_Y);
}

void MarketPanel::onClose() { UIManager::inst().openPanelInMain<MarketPanel>(true); }
