#include "SpaceTreasurePanel.h"

#include "SpaceSearchView.h"
#include "SpaceVaultView.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "spaceTreasureMC";
constexpr double SEARCH_X = 50, SEARCH_Y = 180;
constexpr double VAULT_X = 65, VAULT_Y = 170;
constexpr int SEARCH_TAB = 0;
}  // namespace

SpaceTreasurePanel::SpaceTreasurePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &SpaceTreasurePanel::onClose);
    tabs_ = make<CustomTab>(std::vector<Ref<Clip>>{skin_->part<Clip>("tab1"), skin_->part<Clip>("tab2")},
                            CustomTab::Chosen{this, &SpaceTreasurePanel::onTab});
    tabs_->setSelectedIndex(SEARCH_TAB);
    showView(false);
    on(Event::REMOVED, this, &SpaceTreasurePanel::onRemoved);
}

// Either tab, the one shown too, builds its view anew; the vault moves a running guide on.
void SpaceTreasurePanel::onTab(const Ref<Clip>&) {
    bool vault = tabs_->selectedIndex() != SEARCH_TAB;
    showView(vault);
    if (vault) GuideManager::inst().guideManeger();
}

void SpaceTreasurePanel::showView(bool vault) {
    if (view_) {
        view_->off(SpaceSearchView::FOUGHT, this, &SpaceTreasurePanel::onFought);
        view_->removeFromParent();
    }
    SpaceVaultView::stopCountdown();
    if (vault) {
        view_ = skin_->addChild(make<SpaceVaultView>());
        view_->setPosition(VAULT_X, VAULT_Y);
    } else {
        view_ = skin_->addChild(make<SpaceSearchView>());
        view_->setPosition(SEARCH_X, SEARCH_Y);
        view_->on(SpaceSearchView::FOUGHT, this, &SpaceTreasurePanel::onFought);
    }
}

// The battle plays over the screen; under it the search is asked again, with the counts the fight changed.
void SpaceTreasurePanel::onFought() { showView(false); }

void SpaceTreasurePanel::guide(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    if (button == GuideManager::spaceTab2) {
        main->guide(skin_->part<Clip>("tab2"), true, view_, 0, true);
    } else if (button == GuideManager::spaceStarBtn) {
        if (auto vault = view_.as<SpaceVaultView>()) main->guide(vault->startBtn()->display());
    }
}

void SpaceTreasurePanel::onClose() { UIManager::inst().openPanelInMain<SpaceTreasurePanel>(true); }

// Closed by its button, by another panel taking the slot or by leaving the game: the countdown goes with it.
void SpaceTreasurePanel::onRemoved(Event& e) {
    if (e.target() != this) return;
    SpaceVaultView::stopCountdown();
    off(Event::REMOVED, this, &SpaceTreasurePanel::onRemoved);
}
