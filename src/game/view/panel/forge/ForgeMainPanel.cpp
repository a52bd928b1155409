/*
 * Holds one forge view at a time and swaps it when a tab is tapped. The constructor lifts the tabs
 * and the close button out of the skin, and show then slips each new view in between the skin and
 * those lifted parts. A guide step arrives by button name and is either lit here or passed on to
 * the current view, if that view is of the kind the step belongs to.
 */
#include "ForgeMainPanel.h"

#include "ComposePanel.h"
#include "ConversionPanel.h"
#include "DecomposePanel.h"
#include "StrengthPanel.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"

namespace {
constexpr const char* SKIN = "forgeChoice";
constexpr const char* TABS[] = {"tab1", "tab2", "tab3", "tab4"};
}  // namespace

ForgeMainPanel::ForgeMainPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &ForgeMainPanel::onClose);
    std::vector<Ref<Clip>> tabs;
    for (const char* name : TABS) tabs.push_back(skin_->part<Clip>(name));
    tab_ = make<CustomTab>(tabs, CustomTab::Chosen{this, &ForgeMainPanel::onTab});
    // The tabs and the close button lie over the view, so that the guide's shade, laid beside what it lights,
    // covers the view as well.
    tabs.push_back(skin_->part<Clip>("closeBtn"));
    for (const auto& part : tabs) {
        // The place is worked out before addChild, because a new parent changes what the part's
        // own coordinates are measured from.
        Point at = globalToLocal(part->localToGlobal({0, 0}));
        addChild(part);
        part->setPosition(at.x, at.y);
    }
    show(make<StrengthPanel>());
}

// The tab tapped last does nothing; any other builds its view afresh. Strengthening and composing are steps of
// the guide.
void ForgeMainPanel::onTab(const Ref<Clip>& tab) {
    if (tab == lastTab_) return;
    lastTab_ = tab;
    const std::string& name = tab->name();
    if (name == TABS[0])
        show(make<StrengthPanel>());
    else if (name == TABS[1])
        show(make<DecomposePanel>());
    else if (name == TABS[2])
        show(make<ComposePanel>());
    else
        show(make<ConversionPanel>());
    // Runs after show, so view_ already holds the new view if the guide answers through
    // forgeGuideBtn.
    if (name == TABS[0] || name == TABS[2]) GuideManager::inst().guideManeger();
}

void ForgeMainPanel::show(Ref<State> view) {
    // There is no old view on the first call, which comes from the constructor.
    if (view_) view_->removeFromParent();
    view_ = std::move(view);
    // With the skin at index 0 the view goes in at 1, and the lifted tabs and close button move up
    // and stay above it.
    addChildAt(view_, childIndex(skin_.get()) + 1);
    view_->setPosition(VIEW_X, VIEW_Y);
}

void ForgeMainPanel::onClose() {
    UIManager::inst().openPanelInMain<ForgeMainPanel>(true);
    GuideManager::inst().guideManeger();
}

void ForgeMainPanel::forgeGuideBtn(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    auto lightTab = [&](const char* name) {
        // The fourth character is the tab's number: tab3 gives '3' - '1' = 2, the index of the
        // third tab. The names in TABS must keep this form and order.
        auto tab = tab_->tabs()[std::size_t(name[3] - '1')];
        setChildIndex(tab.get(), numChildren() - 1);
        main->guide(tab, true, view_);
    };
    if (button == GuideManager::strengthBtn) {
        lightTab(TABS[0]);
    } else if (button == GuideManager::composeBtn) {
        lightTab(TABS[2]);
    } else if (button == GuideManager::closeBtn) {
        main->guide(closeBtn_->display(), true, view_);
    } else if (button == GuideManager::forgeGrid1 || button == GuideManager::forgeGrid4 ||
               button == GuideManager::needEquip || button == GuideManager::forgeInBtn) {
        // The cast is null when another tab's view is open, and the step is then ignored.
        if (auto strength = view_.as<StrengthPanel>()) strength->forgeGuideBtn(button);
    } else if (button == GuideManager::composeGrid1 || button == GuideManager::composeInBtn) {
        if (auto compose = view_.as<ComposePanel>()) compose->forgeGuideBtn(button);
    }
}
