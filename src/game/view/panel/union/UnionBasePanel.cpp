#include "UnionBasePanel.h"

#include <iterator>
#include <string>

#include "ApplicantsView.h"
#include "BossView.h"
#include "ChangePosView.h"
#include "DonateListView.h"
#include "InfoView.h"
#include "InstanceView.h"
#include "MembersView.h"
#include "ShopView.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/events/CustomEvent.h"
#include "game/manager/UIManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "unionBase";
// Every view stands on the corner of the window's page.
constexpr double VIEW_X = 26, VIEW_Y = 146;
constexpr int TAB_COUNT = 5;
// The view of each tab, btn1 to btn5.
constexpr UnionBasePanel::View TAB_VIEWS[TAB_COUNT] = {UnionBasePanel::INFO, UnionBasePanel::MEMBERS,
                                                       UnionBasePanel::SHOP, UnionBasePanel::INSTANCE,
                                                       UnionBasePanel::BOSS};
constexpr int INSTANCE_TAB = 3;

// What a view's event shows in its place, and what becomes of the tab bar: the position view has the window to
// itself, and the member list after it brings the bar back.
enum class Bar { KEEP, HIDE, SHOW };
struct Switch {
    const char* type;
    UnionBasePanel::View view;
    Bar bar;
};
constexpr Switch SWITCHES[] = {
    {MembersView::OPEN_APPLY_LIST, UnionBasePanel::APPLICANTS, Bar::KEEP},
    {ApplicantsView::CLOSE_APPLY_LIST, UnionBasePanel::MEMBERS, Bar::KEEP},
    {MembersView::OPEN_CHANGE_POS, UnionBasePanel::CHANGE_POS, Bar::HIDE},
    {ChangePosView::CLOSE_CHANGE_POS, UnionBasePanel::MEMBERS, Bar::SHOW},
    {InfoView::OPEN_DONATE_lIST, UnionBasePanel::DONATE_LIST, Bar::KEEP},
    {DonateListView::CLOSE_DONATE_lIST, UnionBasePanel::INFO, Bar::KEEP},
};
}  // namespace

UnionBasePanel::UnionBasePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    std::vector<Ref<Clip>> tabs;
    for (int i = 1; i <= TAB_COUNT; ++i) tabs.push_back(skin_->part<Clip>("btn" + std::to_string(i)));
    tabs_ = make<CustomTab>(std::move(tabs), CustomTab::Chosen{this, &UnionBasePanel::onTab});
    showTabs(true);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &UnionBasePanel::onClose);
    for (const Switch& change : SWITCHES) on(change.type, this, &UnionBasePanel::onSwitch);
    show(build(INFO, Value()));
}

void UnionBasePanel::open() { UIManager::inst().openPanelInMain<UnionBasePanel>(); }

// The one place that knows which class shows each view. The position view is for the member the event names; an
// event without a name builds nothing and leaves the window as it is.
Ref<Sprite> UnionBasePanel::build(View view, const Value& data) {
    switch (view) {
        case INFO: return make<InfoView>();
        case MEMBERS: return make<MembersView>();
        case SHOP: return make<ShopView>();
        case INSTANCE: return make<InstanceView>();
        case BOSS: return make<BossView>();
        case APPLICANTS: return make<ApplicantsView>();
        case DONATE_LIST: return make<DonateListView>();
        case CHANGE_POS:
            if (!data["name"].isText()) return {};
            return make<ChangePosView>(data["name"].text());
    }
    return {};
}

void UnionBasePanel::onTab(const Ref<Clip>&) {
    int tab = tabs_->selectedIndex();
    Ref<Sprite> view = tab == lastTab_ ? Ref<Sprite>() : build(TAB_VIEWS[tab], Value());
    if (!view) {
        tabs_->setSelectedIndex(lastTab_);
        return;
    }
    lastTab_ = tab;
    show(std::move(view));
}

// The events leave the tab last chosen, and its highlight, as they are.
void UnionBasePanel::onSwitch(CustomEvent& e) {
    for (const Switch& change : SWITCHES) {
        if (e.type() != change.type) continue;
        Ref<Sprite> view = build(change.view, e.data);
        if (!view) return;
        show(std::move(view));
        if (change.bar != Bar::KEEP) showTabs(change.bar == Bar::SHOW);
        return;
    }
}

void UnionBasePanel::show(Ref<Sprite> view) {
    if (view_) view_->removeFromParent();
    view_ = addChild(std::move(view));
    view_->setPosition(VIEW_X, VIEW_Y);
}

// The instance tab never shows.
void UnionBasePanel::showTabs(bool on) {
    tabs_->setVisible(on);
    tabs_->tabs()[INSTANCE_TAB]->setVisible(false);
}

void UnionBasePanel::onClose() { UIManager::inst().openPanelInMain<UnionBasePanel>(true); }
