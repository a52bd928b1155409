#include "TownControls.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/NameConst.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCity.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/sounds/SoundManager.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/benefits/ProfitPanel.h"
#include "game/view/panel/forge/StrengthPanel.h"
#include "game/view/panel/mall/MallPanel.h"
#include "game/view/panel/market/MarketPanel.h"
#include "game/view/panel/rank/RankPanel.h"
#include "game/view/panel/set/SetPanel.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr std::int32_t VILLAGE = 1001;
constexpr std::int32_t RED_ROCK = 1004;

// The shops a town keeps, in the order they take the skin's slots from the fold button outwards. The first
// town is a village with none.
const std::vector<const char*>& ownButtons(std::int32_t townId) {
    static const std::vector<const char*> none;
    static const std::vector<const char*> guild = {"forgeBtn", "commerceBtn", "shopBtn"};
    static const std::vector<const char*> trade = {"forgeBtn", "marketBtn", "shopBtn"};
    if (townId == VILLAGE) return none;
    return townId == RED_ROCK ? guild : trade;
}

constexpr const char* ALL_OWN[] = {"shopBtn", "forgeBtn", "commerceBtn", "marketBtn"};
constexpr const char* SLOT = "slot_";

}  // namespace

TownControls::TownControls(Ref<Clip> skin, std::int32_t townId)
    : skin_(std::move(skin)), fold_(skin_->part<Clip>("upAndDown")) {
    head_ = skin_->part<Container>("roleHead")->addChild(make<IconLoader>());
    head_->setUrl(Assets::bigHead(HeroDataNew::inst().job, RoleData::inst().sex));
    buttons_.add(*skin_, "yewaiBtn", this, &TownControls::leave);
    buttons_.add(*skin_, "giftBtn", this, &TownControls::openBenefits);
    buttons_.add(*skin_, "setBtn", this, &TownControls::openSettings);
    buttons_.add(*skin_, "rankBtn", this, &TownControls::openRank);
    buttons_.add(*skin_, "shopBtn", this, &TownControls::toggleGrocery);
    buttons_.add(*skin_, "forgeBtn", this, &TownControls::openForge);
    buttons_.add(*skin_, "commerceBtn");
    buttons_.add(*skin_, "marketBtn", this, &TownControls::openMarket);
    placeOwnButtons(townId);
    fold_->gotoAndStop(SHOWN);
    fold_->setMouseChildren(false);
    fold_->on(MouseEvent::CLICK, this, &TownControls::toggleFold);
    showOwnButtons();
    buildRaids(townId);
}

// The skin marks where the shops stand; the ones this town lacks stay hidden whatever the fold says.
void TownControls::placeOwnButtons(std::int32_t townId) {
    for (const char* name : ALL_OWN) skin_->part<Clip>(name)->setVisible(false);
    int slot = 0;
    for (const char* name : ownButtons(townId)) {
        auto place = skin_->part<DisplayObject>(SLOT + std::to_string(++slot));
        auto button = own_.emplace_back(skin_->part<Clip>(name));
        button->setPosition(place->x(), place->y());
    }
}

void TownControls::toggleFold() {
    SoundManager::getInstance().playSound(NameConst::SOUND_CLICK);
    fold_->gotoAndStop(folded() ? SHOWN : FOLDED);
    showOwnButtons();
}

bool TownControls::folded() const { return fold_->currentFrame() == FOLDED; }

void TownControls::showOwnButtons() {
    for (const auto& button : own_) button->setVisible(!folded());
}

// A raid whose button the art lacks gets none, and the next one takes its row.
void TownControls::buildRaids(std::int32_t townId) {
    auto row = ConfigManager::inst().getCFGById<CfgCity>(townId);
    if (!row) return;
    auto holder = skin_->part<Container>("raidHolder");
    for (const Value& raid : row->raids) {
        int id = raid.toInt();
        if (id == 0) continue;
        auto button = Assets::getAsset(RAID_PREFIX + std::to_string(id)).as<Clip>();
        if (!button) continue;
        button->setName(std::to_string(id));
        button->setY(RAID_TOP + RAID_ROW * double(raids_.size() + 1));
        holder->addChild(button);
        raids_.push_back(button);
        buttons_.add(button)->on(MouseEvent::CLICK, this, &TownControls::closeSocial);
    }
}

// The map is built again by the time the guide moves on, so its next step finds the map's controls.
void TownControls::leave() {
    closeSocial();
    dispatch(Event(LEAVE));
    GuideManager::inst().guideManeger();
}

void TownControls::openSettings() { UIManager::inst().openPanelInMain<SetPanel>(); }

void TownControls::closeSocial() {
    UIManager& ui = UIManager::inst();
    if (ui.isopen<SocialChoicePanel>()) ui.openPanelInMain<SocialChoicePanel>(true);
}

// The grocery: the mall opened with {type: 1}, toggled as the HUD's mall button toggles the mall, and laid over
// the town's skin as the forge is.
void TownControls::toggleGrocery() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<MallPanel>(ui.isopen<MallPanel>(), MallPanel::grocery());
    if (ui.isopen<MallPanel>()) skin_->addChild(ui.getCurOpenPanel());
}

// The town's forge strengthens only: the view alone, in a frame of its own, over the town's skin, whose buttons
// would otherwise lie over it. The guide moves on, as after every control it can name.
void TownControls::openForge() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<StrengthPanel>(false, StrengthPanel::alone());
    if (ui.isopen<StrengthPanel>()) skin_->addChild(ui.getCurOpenPanel());
    GuideManager::inst().guideManeger();
}

// The market too lies over the town's skin.
void TownControls::openMarket() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<MarketPanel>();
    if (ui.isopen<MarketPanel>()) skin_->addChild(ui.getCurOpenPanel());
}

// The benefits and the leaderboards too lie over the town's skin.
void TownControls::openBenefits() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<ProfitPanel>();
    if (ui.isopen<ProfitPanel>()) skin_->addChild(ui.getCurOpenPanel());
}

void TownControls::openRank() {
    UIManager& ui = UIManager::inst();
    ui.openPanelInMain<RankPanel>();
    if (ui.isopen<RankPanel>()) skin_->addChild(ui.getCurOpenPanel());
}
