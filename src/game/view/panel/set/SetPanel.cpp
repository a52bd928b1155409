/*
 * Offers the sound switch as a strip of two tabs, and three ways onward as buttons. The tab index
 * is the sound mode itself, so onTab compares it with mode_ and, on a real change, writes the
 * role's switch and starts or pauses the sound. The close button and the account switch both end
 * by closing the panel through UIManager.
 */
#include "SetPanel.h"

#include "ExchangePanel.h"
#include "game/configs/NameConst.h"
#include "game/controls/CustomTab.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/view/AneManager.h"
#include "platform/app/App.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "setPanel";
constexpr int QUIT_CODE = 0;
}  // namespace

SetPanel::SetPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    tabs_ = make<CustomTab>(std::vector<Ref<Clip>>{skin_->part<Clip>("btn1"), skin_->part<Clip>("btn2")},
                            CustomTab::Chosen{this, &SetPanel::onTab});
    // mode_ is set before the strip is told: should the strip report this selection to onTab, it
    // matches and nothing is stored or played.
    mode_ = RoleData::inst().soundOpen() ? SOUND_ON : SOUND_OFF;
    tabs_->setSelectedIndex(mode_);
    buttons_.add(*skin_, "exchangeBtn", this, &SetPanel::openExchange);
    buttons_.add(*skin_, "switchBtn", this, &SetPanel::switchAccount);
    buttons_.add(*skin_, "quitBtn", this, &SetPanel::quit);
    buttons_.add(*skin_, "close", this, &SetPanel::onClose);
}

// A tap on the mode already set changes nothing but the tab's look, which the strip has marked by now.
void SetPanel::onTab(const Ref<Clip>&) {
    int picked = tabs_->selectedIndex();
    if (picked == mode_ || (picked != SOUND_ON && picked != SOUND_OFF)) return;
    mode_ = picked;
    RoleData::inst().setSoundOpen(mode_ == SOUND_ON);
    SoundManager& sounds = SoundManager::getInstance();
    // Turning the sound on starts the world map's music, while turning it off pauses every sound,
    // not just that one.
    if (mode_ == SOUND_ON)
        sounds.playSenceSound(NameConst::SOUND_WORDMAP);
    else
        sounds.pauseAll();
}

// The dialog lies over everything and the settings stay open under it.
void SetPanel::openExchange() { make<ExchangePanel>()->open(); }

void SetPanel::switchAccount() {
    AneManager::getInstance().switchRole();
    UIManager::inst().openPanelInMain<SetPanel>(true);
}

void SetPanel::quit() { App::exit(QUIT_CODE); }

void SetPanel::onClose() { UIManager::inst().openPanelInMain<SetPanel>(true); }
